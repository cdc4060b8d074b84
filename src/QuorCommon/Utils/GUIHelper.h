#pragma once

#include <string>

#include "Host/Engine/Maths.h"
#include "Host/Engine/Rendering/Texture.h"
#include "Host/System/Callback.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// Rectangles, texts and buttons of the immediate-mode GUI. Sizes are in pixels, and y grows downward.
class GUIHelper {
public:
    /// The rectangle that takes these fractions of the screen.
    static Host::Rect RatioRect(float x, float y, float widget, float heiht);

    /// A cell of a grid of whole pixels with a gap of 5, whose cell size and corner are fractions of the screen.
    /// A `countPerRow` of 0 raises an `ArgumentError`.
    static Host::Rect LayoutIndexRect(int index, int countPerRow, float itemRWidget, float itemRHeight, float startRX,
                                      float startRY);

    /// White over a black shadow. The GUI colour is white afterwards.
    static void PrintShadowedText(const std::string& text, Host::Rect rect, int fontSize = 16);

    /// Wrapped text on black, in a scroll view whose bar is wide enough for a finger.
    static void PrintScrollText(const std::string& text, Host::Rect rect, Host::Vector2& scrollPosition);

    /// A laid-out button. A size of -1 is left to the layout.
    static void DrawButton(const std::string& label, Host::Callback<void()> onClick, Host::Color color, int width = -1,
                           int height = -1);

    static Ref<Host::Texture> MakeTex(int width, int height, Host::Color color);

    /// Of the size that the screen had when it was first asked for.
    static Ref<Host::Texture> FullScreenBlackTex();
};

}  // namespace QuorCommon
