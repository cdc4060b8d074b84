#pragma once

#include <string>

#include "Host/Engine/Rendering/Texture.h"

namespace Host {

enum class TextAnchor { UpperLeft, MiddleLeft, MiddleCenter };

/// The look of a control of the immediate-mode GUI. A size of 0 is left to the engine.
struct GuiStyle {
    std::string Name;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    int FontSize = 0;
    bool WordWrap = false;
    float FixedWidth = 0;
    float FixedHeight = 0;
    Ref<Texture> Background;

    friend bool operator==(const GuiStyle&, const GuiStyle&) = default;
};

/// The styles that controls start from.
struct GuiSkin {
    GuiStyle Label{.Name = "label", .Alignment = TextAnchor::UpperLeft};
    GuiStyle Button{.Name = "button"};
    GuiStyle Box{.Name = "box"};
    GuiStyle ScrollView{.Name = "scrollview"};
    GuiStyle HorizontalSlider{.Name = "horizontalslider"};
    GuiStyle HorizontalSliderThumb{.Name = "horizontalsliderthumb"};
    GuiStyle VerticalScrollbar{.Name = "verticalscrollbar", .FixedWidth = 15};
    GuiStyle VerticalScrollbarThumb{.Name = "verticalscrollbarthumb", .FixedWidth = 15};
};

}  // namespace Host
