/*
 * Draws the console menu anew on each GUI pass. The trigger's button flips a flag, and while it is
 * set the trigger draws the menu: first the column of buttons, then the chosen panel.
 */
#include "QuorDebugconsole/Panels/MainMenu.h"

#include "Host/System/Errors.h"
#include "QuorCommon/Utils/GUIHelper.h"
#include "QuorDebugconsole/DebugConsole.h"

namespace QuorCommon {
namespace {

constexpr float Width = DebugConsole::BtnRWidth;
constexpr float Height = DebugConsole::BtnRHeight;
constexpr float Spacing = DebugConsole::RSpacing;

}  // namespace

void ConsoleMainMenu::AddConsoleComponent(std::shared_ptr<ConsoleComponent> panel) {
    // Drawing calls each entry without a null check, so the list must hold no null.
    _componentsList.push_back(std::move(Host::Require(panel, "The panel")));
}

void ConsoleMainMenu::OnGUIDrawing() {
    for (std::size_t i = 0; i < _componentsList.size(); ++i) {
        const auto panel = _componentsList[i];
        // The column starts three heights down: button 2 has its top at 5 heights plus 2 spacings.
        const float top = Height * 3 + (Spacing + Height) * static_cast<float>(i);
        if (Button(GUIHelper::RatioRect(Spacing, top, Width, Height), panel->ComponentName())) {
            // Pressing the open panel's own button closes it.
            _currentComponent = panel == _currentComponent ? nullptr : panel;
        }
    }
    // The local copy keeps the panel alive if its drawing changes the selection.
    if (const auto current = _currentComponent) {
        current->OnGUIDrawing();
    }
}

void MainMenuTrigger::OnGUIDrawing() {
    if (Button(GUIHelper::RatioRect(Spacing, 0.1f, Width * 0.5f, Height), "Console")) {
        ShowMenu = !ShowMenu;
    }
    if (ShowMenu) {
        MainMenu->OnGUIDrawing();
    }
}

}  // namespace QuorCommon
