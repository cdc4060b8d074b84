#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Engine/Gui/GuiSkin.h"
#include "Host/Engine/Maths.h"

namespace Host {

enum class GuiKind { Label, Button, Slider, ScrollView, Scrollbar };

/// One thing that the GUI pass would have drawn.
struct GuiElement {
    GuiKind Kind = GuiKind::Label;
    Rect Area;
    std::string Text;
    GuiStyle Style;
    GuiStyle ThumbStyle;  ///< Of a slider or a scrollbar.
    float Value = 0;      ///< The same.
    Host::Color Color;
    Host::Color BackgroundColor;
};

/// The immediate-mode GUI, for a component's `OnGUI`. Places are in pixels from the top left corner of the screen.
class Gui {
public:
    /// The height of a laid-out control that is given none.
    static constexpr float LineHeight = 20;

    static GuiSkin& Skin();

    /// The tints of what is drawn next. Both are white at the beginning of each frame.
    static Host::Color Color();
    static void SetColor(Host::Color color);
    static Host::Color BackgroundColor();
    static void SetBackgroundColor(Host::Color color);

    static void Label(Rect area, std::string text, GuiStyle style);

    /// Gives whether it was clicked.
    static bool Button(Rect area, std::string text, GuiStyle style);

    /// Gives the value that it was moved to, or else `value`.
    static float HorizontalSlider(Rect area, float value, float left, float right, GuiStyle bar, GuiStyle thumb);

    /// The place for the next laid-out control: below the last one in the innermost area or scroll view, or on the
    /// screen. Without a width it is as wide as that.
    static Rect Layout(std::optional<float> width = {}, std::optional<float> height = {});

    static void BeginArea(Rect area);
    static void EndArea();

    /// Gives how far down the view is scrolled now. Texts are not measured, so it has no bottom.
    static Vector2 BeginScrollView(Rect area, Vector2 position, GuiStyle style);
    static void EndScrollView() { EndArea(); }

    // For the engine's owner, who stands in for the screen and the player.

    /// What the latest frame drew, in order.
    static const std::vector<GuiElement>& Drawn();

    /// The last thing that it drew with that text, or none.
    static std::optional<GuiElement> Find(std::string_view text);

    /// A press at `from` and a release at `to`, for the first control there that takes them. They arrive in the next
    /// frame that has no gesture yet. A slider or a scroll view follows; a button must hold both points.
    static void Drag(Vector2 from, Vector2 to);
    static void Click(Vector2 point) { Drag(point, point); }
};

}  // namespace Host
