#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Engine/Component.h"
#include "Host/System/Callback.h"
#include "QuorCommon/HostTypes.h"
#include "QuorDebugconsole/ConsoleComponent.h"
#include "QuorDebugconsole/DebugConsoleItem.h"

namespace QuorCommon {

class ConsoleMainMenu;

/// The developers' in-game console: an overlay of panels, and the log window with its command line. Nothing opens it
/// but the game's call of `SetupConsole`. A panel or a command may change or uninstall the console while it is drawn.
class DebugConsole final : public Host::Component {
public:
    using Callback = Host::Callback<void(DebugConsole& console)>;

    static constexpr std::string_view ResFolder = "DebugConsole";

    // Fractions of the screen.
    static constexpr float BtnRWidth = 0.15f;
    static constexpr float BtnRHeight = 0.07f;
    static constexpr float RSpacing = 0.01f;

    /// The name of the log window's template among the built-in resources in `ResFolder`. When the build has no such
    /// template, the console shows a window with the default settings.
    static inline std::string LogWindowResName = "LogWindow";

    /// Makes the console, not yet set up, on the persistent object "[DebugConsole]". A second call only replaces the
    /// callbacks.
    static void Init(Callback onSetupSuccess, Callback onUninstall = {});

    /// Raises an `InvalidOperationError` before `Init`.
    static Ref<DebugConsole> GetInstance();

    // Any thread may ask these two.
    static bool HasSetup();
    static bool NeedToLog();

    /// Switches logging: see `CustomLogHandler`.
    static void OpenLog(bool isOpen);
    static int FontSize();

    static void ExecuteCommand(std::string_view command);

    /// Builds new panels and shows them. Does nothing while the console is set up.
    void SetupConsole();
    void UninstallConsole();

    /// Commands last through later set-ups, but buttons go with the panels: register in `onSetupSuccess`.
    /// Before the first set-up a table with a button raises an `InvalidOperationError` and registers nothing.
    void RegisterCommands(const std::vector<DebugConsoleItem>& commands);

    /// Without a label, as opposed to an empty one, the button shows the command. Like `CloseMainMenu`, this raises an
    /// `InvalidOperationError` before the first set-up.
    void AddPresetCommandStr(std::string commandStr, Text displayStr = "");
    void CloseMainMenu();

    void AddConsoleComponent(std::shared_ptr<ConsoleComponent> panel);

    /// Does nothing when there is no menu.
    void AddComponentToMainMenu(std::shared_ptr<ConsoleComponent> panel);

    /// Null before the first set-up.
    std::shared_ptr<ConsoleMainMenu> GetMainMenu() const;

    /// The first top-level panel that is a `T`, or null.
    template <class T>
    std::shared_ptr<T> GetConsoleComponent() const {
        return FindConsoleComponent<T>(_componentsList);
    }

private:
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    void ForEachPanel(void (ConsoleComponent::*step)());
    void BuildPanels();
    void MakeLogWindow();

    Callback _onSetupSuccess;
    Callback _onUninstall;
    ConsoleComponentList _componentsList;
    Ref<SceneObject> _logWindow;
    std::set<std::string, std::less<>> _listStrCmds;
};

}  // namespace QuorCommon
