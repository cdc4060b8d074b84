#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Host/Engine/Maths.h"

namespace QuorCommon {

/// A panel of the debug console.
class ConsoleComponent {
public:
    ConsoleComponent() = default;
    ConsoleComponent(const ConsoleComponent&) = delete;
    ConsoleComponent& operator=(const ConsoleComponent&) = delete;
    virtual ~ConsoleComponent() = default;

    /// Its label in the main menu. Unless overridden, the name of its class.
    virtual std::string ComponentName() const;

    virtual void OnGUIDrawing() = 0;

    /// Once a frame, for the console's own panels and not for those in the main menu.
    virtual void OnUpdate() {}

protected:
    /// Draws a button in the console's style, and gives whether it was clicked.
    static bool Button(Host::Rect area, std::string label);
};

using ConsoleComponentList = std::vector<std::shared_ptr<ConsoleComponent>>;

/// The first panel that is a `T`, or null.
template <class T>
std::shared_ptr<T> FindConsoleComponent(const ConsoleComponentList& panels) {
    for (const auto& panel : panels) {
        if (auto match = std::dynamic_pointer_cast<T>(panel)) {
            return match;
        }
    }
    return nullptr;
}

}  // namespace QuorCommon
