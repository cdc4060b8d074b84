/*
 * Names a panel after its run-time class unless it overrides the name, and draws buttons in the
 * current skin with the console's screen-dependent font size.
 */
#include "QuorDebugconsole/ConsoleComponent.h"

#include "Host/Engine/Gui/Gui.h"
#include "Host/System/Format.h"
#include "QuorDebugconsole/DebugConsole.h"

namespace QuorCommon {

std::string ConsoleComponent::ComponentName() const {
    return Host::TypeName(typeid(*this));
}

bool ConsoleComponent::Button(Host::Rect area, std::string label) {
    Host::GuiStyle style = Host::Gui::Skin().Button;
    style.FontSize = DebugConsole::FontSize();
    return Host::Gui::Button(area, std::move(label), std::move(style));
}

}  // namespace QuorCommon
