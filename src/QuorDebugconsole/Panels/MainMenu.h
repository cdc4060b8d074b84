#pragma once

#include <memory>
#include <utility>

#include "QuorDebugconsole/ConsoleComponent.h"

namespace QuorCommon {

/// A column of buttons, one for each of its panels, of which it shows at most one.
class ConsoleMainMenu : public ConsoleComponent {
public:
    void AddConsoleComponent(std::shared_ptr<ConsoleComponent> panel);

    /// Null shows none.
    void SetCurrentComponent(std::shared_ptr<ConsoleComponent> panel) { _currentComponent = std::move(panel); }

    template <class T>
    void SetCurrentComponent() {
        SetCurrentComponent(GetConsoleComponent<T>());
    }

    /// The first of its panels that is a `T`, or null.
    template <class T>
    std::shared_ptr<T> GetConsoleComponent() const {
        return FindConsoleComponent<T>(_componentsList);
    }

    void OnGUIDrawing() override;

private:
    ConsoleComponentList _componentsList;
    std::shared_ptr<ConsoleComponent> _currentComponent;
};

/// The "Console" button, which opens and closes the main menu.
class MainMenuTrigger : public ConsoleComponent {
public:
    const std::shared_ptr<ConsoleMainMenu> MainMenu = std::make_shared<ConsoleMainMenu>();
    bool ShowMenu = false;

    void OnGUIDrawing() override;
};

}  // namespace QuorCommon
