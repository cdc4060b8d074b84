/*
 * Keeps a list of commands with labels and draws them as a grid of buttons, running a command
 * through the console when its button is clicked.
 */
#include "QuorDebugconsole/Panels/CommandButtonPanel.h"

#include "QuorCommon/Utils/GUIHelper.h"
#include "QuorDebugconsole/DebugConsole.h"

namespace QuorCommon {
namespace {

constexpr int ButtonsPerRow = 5;

}  // namespace

void CommandButtonPanel::AddPresetCommandStr(std::string commandStr, std::string displayStr) {
    _commandStrList.push_back({std::move(commandStr), std::move(displayStr)});
}

void CommandButtonPanel::OnGUIDrawing() {
    // By position and through a copy: a command may add buttons.
    for (int i = 0; i < std::ssize(_commandStrList); ++i) {
        const Host::Rect cell = GUIHelper::LayoutIndexRect(i, ButtonsPerRow, DebugConsole::BtnRWidth,
                                                           DebugConsole::BtnRHeight, 0.1837112f, 0.06644553f);
        if (Button(cell, _commandStrList[i].Label)) {
            // `ExecuteCommand` takes a view, and a list that grows during the command could free
            // the text behind it.
            DebugConsole::ExecuteCommand(std::string(_commandStrList[i].Command));
        }
    }
}

}  // namespace QuorCommon
