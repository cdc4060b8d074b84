/*
 * Keeps one console object: `Init` makes it inactive, `SetupConsole` gives it panels and a log
 * window, and `UninstallConsole` hides it again. Each update and GUI pass is handed to the
 * top-level panels in order. The log window's hooks pass its lines to the remote receiver and its
 * commands to `ExecuteCommand`. The instance lives in the engine's state, while the set-up flag is
 * a global atomic that logging threads read without a lock.
 */
#include "QuorDebugconsole/DebugConsole.h"

#include <algorithm>
#include <atomic>

#include "Host/Engine/Device.h"
#include "Host/Engine/Engine.h"
#include "Host/Engine/LogWindow/LogWindow.h"
#include "Host/Engine/Resources.h"
#include "Host/Engine/SceneObject.h"
#include "Host/System/DateTime.h"
#include "Host/System/Errors.h"
#include "QuorDebugconsole/CustomLogHandler.h"
#include "QuorDebugconsole/DebugConsoleRemote.h"
#include "QuorDebugconsole/Panels/CommandButtonPanel.h"
#include "QuorDebugconsole/Panels/FpsDetector.h"
#include "QuorDebugconsole/Panels/MainMenu.h"
#include "QuorDebugconsole/Panels/TimerScaler.h"

namespace QuorCommon {
namespace {

struct TheConsole {
    Ref<DebugConsole> Instance;
};

/// Outside the engine's state, because every thread that logs reads it. The console clears it as it is destroyed.
std::atomic<bool> hasSetup = false;

void SendToRemoteConsole(const Host::LogWindow::Entry& entry) {
    // This test only spares the formatting. `SendLog` looks up the connection again, so one that
    // closes in between just drops the line.
    if (DebugConsoleRemote::Enabled()) {
        const std::string now = Host::FormatDateTime(Host::WallClock::LocalNow(), "HH时mm分ss秒 fff");
        DebugConsoleRemote::SendLog(
            Host::Format("[{0}] {1} :{2} \n {3}", entry.Type, now, entry.Message, entry.StackTrace));
    }
}

template <class Panel>
std::shared_ptr<Panel> RequireSetUp(std::shared_ptr<Panel> panel) {
    if (!panel) {
        throw Host::InvalidOperationError("The debug console has not been set up");
    }
    return panel;
}

}  // namespace

void DebugConsole::Init(Callback onSetupSuccess, Callback onUninstall) {
    Ref<DebugConsole>& instance = Host::EngineState<TheConsole>().Instance;
    if (!instance) {
        const auto object = SceneObject::Create("[DebugConsole]");
        object->IsPersistent = true;
        object->SetActive(false);
        instance = object->AddComponent<DebugConsole>();
    }
    instance->_onSetupSuccess = std::move(onSetupSuccess);
    instance->_onUninstall = std::move(onUninstall);
}

Ref<DebugConsole> DebugConsole::GetInstance() {
    const Ref<DebugConsole>& instance = Host::EngineState<TheConsole>().Instance;
    if (!instance) {
        throw Host::InvalidOperationError("Please call init before use");
    }
    return instance;
}

bool DebugConsole::HasSetup() {
    return hasSetup;
}

// False before set-up even when the switch is on.
bool DebugConsole::NeedToLog() {
    return hasSetup && CustomLogHandler::IsLogOpen();
}

void DebugConsole::OpenLog(bool isOpen) {
    CustomLogHandler::OpenLog(isOpen);
}

int DebugConsole::FontSize() {
    // Whole-number division: a screen 1080 high gives 30, and one 800 high gives 22.
    return Host::Device::Current().ScreenHeight / 36;
}

// Only the first blank splits the line. With "say" registered as a list-string command, "say hello
// world" is run as "say" with "hello world" quoted into one argument. Other names, and a line
// without a blank, go to the registry unchanged, as does everything before `Init`.
void DebugConsole::ExecuteCommand(std::string_view command) {
    const Ref<DebugConsole>& console = Host::EngineState<TheConsole>().Instance;
    const std::size_t blank = command.find(' ');
    const std::string_view name = command.substr(0, blank);
    if (blank != std::string_view::npos && console && console->_listStrCmds.contains(name)) {
        const std::string argument = Host::CommandRegistry::Quote(command.substr(blank + 1));
        Host::CommandRegistry::Execute(Host::Format("{0} {1}", name, argument));
    } else {
        Host::CommandRegistry::Execute(command);
    }
}

// The flag is set before the log line, because `NeedToLog` is false until then. The callback comes
// last, so that it finds the menu to which `RegisterCommands` adds buttons.
void DebugConsole::SetupConsole() {
    if (hasSetup) {
        return;
    }
    BuildPanels();
    MakeLogWindow();
    Owner()->SetActive(true);
    hasSetup = true;
    Host::Log::Info("DebugConsole **Setup**");
    _onSetupSuccess.CallIfSet(*this);
}

// The assignment drops the panels of an earlier set-up, along with their buttons. The menu trigger
// has to be in the list first, since `AddComponentToMainMenu` quietly does nothing without it, and
// the command panel is added before it is selected.
void DebugConsole::BuildPanels() {
    _componentsList = {std::make_shared<FpsDetector>(), std::make_shared<MainMenuTrigger>()};
    AddComponentToMainMenu(std::make_shared<CommandButtonPanel>());
    AddComponentToMainMenu(std::make_shared<TimerScaler>());
    GetMainMenu()->SetCurrentComponent<CommandButtonPanel>();
}

void DebugConsole::MakeLogWindow() {
    const std::string path = Host::Format("{0}/{1}", ResFolder, LogWindowResName);
    if (const auto original = Host::Resources::Load(path).As<SceneObject>()) {
        _logWindow = SceneObject::Instantiate(original, Owner());
    } else {
        _logWindow = SceneObject::Create(LogWindowResName, Owner());
        _logWindow->AddComponent<Host::LogWindow>();
    }
    // Both the template and the fallback end here, so whichever window is shown gets the same
    // hooks.
    for (const auto& window : _logWindow->GetComponentsInChildren<Host::LogWindow>(true)) {
        window->OnLineTaken = SendToRemoteConsole;
        window->OnCommand = ExecuteCommand;
    }
}

// The panels stay in the list until the next set-up replaces them. `GetMainMenu` therefore still
// finds a menu after this, and `RequireSetUp` fails only if no set-up ever took place.
void DebugConsole::UninstallConsole() {
    if (!hasSetup) {
        return;
    }
    // At once, or a set-up in this same frame would have two windows forward each line.
    Host::DestroyImmediate(_logWindow);
    Owner()->SetActive(false);
    hasSetup = false;
    Host::Log::Info("DebugConsole **Uninstall**");
    _onUninstall.CallIfSet(*this);
}

void DebugConsole::RegisterCommands(const std::vector<DebugConsoleItem>& commands) {
    // Checked ahead of the loop, so that a missing menu raises the error before any command is
    // registered.
    if (std::ranges::any_of(commands, &DebugConsoleItemAttribute::IsPreset, &DebugConsoleItem::Attribute)) {
        RequireSetUp(GetMainMenu());
    }
    for (const auto& [name, method, attribute] : commands) {
        Host::CommandRegistry::AddCommand(name, attribute.Info(), method);
        if (attribute.IsPreset()) {
            AddPresetCommandStr(name, attribute.Info());
        }
        if (attribute.IsListString()) {
            _listStrCmds.insert(name);
        }
    }
}

void DebugConsole::AddPresetCommandStr(std::string commandStr, Text displayStr) {
    const auto panel = RequireSetUp(RequireSetUp(GetMainMenu())->GetConsoleComponent<CommandButtonPanel>());
    // Takes its copy of the command before the next line moves it. Null gives the command as
    // label, while an empty string stays an empty label.
    std::string label = std::move(displayStr).value_or(commandStr);
    panel->AddPresetCommandStr(std::move(commandStr), std::move(label));
}

void DebugConsole::CloseMainMenu() {
    RequireSetUp(GetConsoleComponent<MainMenuTrigger>())->ShowMenu = false;
}

void DebugConsole::AddConsoleComponent(std::shared_ptr<ConsoleComponent> panel) {
    _componentsList.push_back(std::move(Host::Require(panel, "The panel")));
}

void DebugConsole::AddComponentToMainMenu(std::shared_ptr<ConsoleComponent> panel) {
    if (const auto menu = GetMainMenu()) {
        menu->AddConsoleComponent(std::move(panel));
    }
}

std::shared_ptr<ConsoleMainMenu> DebugConsole::GetMainMenu() const {
    const auto trigger = GetConsoleComponent<MainMenuTrigger>();
    return trigger ? trigger->MainMenu : nullptr;
}

// The count is taken once, so a panel added during the pass has its first turn in the next one.
// The second bound covers a list that has become shorter, and the copied pointer keeps the panel
// alive until its step returns.
void DebugConsole::ForEachPanel(void (ConsoleComponent::*step)()) {
    // A panel's command may add panels, or set the console up anew and so drop that very panel.
    for (std::size_t i = 0, count = _componentsList.size(); i < count && i < _componentsList.size(); ++i) {
        const auto panel = _componentsList[i];
        (*panel.*step)();
    }
}

void DebugConsole::Update() {
    ForEachPanel(&ConsoleComponent::OnUpdate);
}

void DebugConsole::OnGUI() {
    ForEachPanel(&ConsoleComponent::OnGUIDrawing);
}

void DebugConsole::OnDestroy() {
    hasSetup = false;
}

}  // namespace QuorCommon
