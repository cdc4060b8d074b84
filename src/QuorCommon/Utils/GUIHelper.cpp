/*
 * Turns fractions of the screen into pixel rectangles and draws shadowed text, scrolling text and
 * coloured buttons into the current GUI pass. Font changes go to copies of the skin's styles,
 * while colours and scrollbar widths are shared GUI state. The scroll text and the button put that
 * state back through a scope guard, and the shadowed text leaves white. The black background
 * texture is built on first use and kept in the engine state.
 */
#include "QuorCommon/Utils/GUIHelper.h"

#include <cmath>

#include "Host/Engine/Device.h"
#include "Host/Engine/Engine.h"
#include "Host/Engine/Gui/Gui.h"
#include "Host/System/Errors.h"
#include "Host/System/ScopeExit.h"

namespace QuorCommon {
namespace {

using Host::Gui;

constexpr float GridGap = 5;
constexpr float ShadowOffset = 1.5f;
constexpr int ScrollTextFontSize = 23;
constexpr float ScrollbarRatio = 0.05f;

struct SharedTextures {
    Ref<Host::Texture> FullScreenBlack;
};

Host::Vector2 ScreenSize() {
    return {Host::Device::Current().ScreenWidth, Host::Device::Current().ScreenHeight};
}

// Only -1 means unset: 0 and other negative numbers go to the layout as fixed sizes.
std::optional<float> FixedSize(int size) {
    return size != -1 ? std::optional(static_cast<float>(size)) : std::nullopt;
}

}  // namespace

Host::Rect GUIHelper::RatioRect(float x, float y, float widget, float heiht) {
    const Host::Vector2 screen = ScreenSize();
    return {x * screen.x, y * screen.y, widget * screen.x, heiht * screen.y};
}

Host::Rect GUIHelper::LayoutIndexRect(int index, int countPerRow, float itemRWidget, float itemRHeight, float startRX,
                                      float startRY) {
    if (countPerRow == 0) {
        throw Host::ArgumentError("countPerRow must not be 0");
    }
    // With 3 cells per row, index 7 lands in row 2, column 1. The 64-bit operands keep the lowest
    // int divided by -1 from overflowing.
    const std::int64_t row = std::int64_t{index} / countPerRow;
    const std::int64_t column = std::int64_t{index} % countPerRow;
    const Host::Rect first = RatioRect(startRX, startRY, itemRWidget, itemRHeight);
    // Cell size and corner are cut to whole pixels before they are multiplied, so the spacing is
    // the same between all cells. A width of 192.6 becomes 192, and column 2 starts (192 + 5) * 2
    // = 394 pixels right of the first.
    const float width = std::trunc(first.Width);
    const float height = std::trunc(first.Height);
    return {std::trunc(first.X) + (width + GridGap) * static_cast<float>(column),
            std::trunc(first.Y) + (height + GridGap) * static_cast<float>(row), width, height};
}

void GUIHelper::PrintShadowedText(const std::string& text, Host::Rect rect, int fontSize) {
    // A copy, so that the font size does not reach other labels drawn with the skin.
    Host::GuiStyle style = Gui::Skin().Label;
    style.FontSize = fontSize;
    // The shadow goes first, since the white text has to cover it.
    Gui::SetColor(Host::Color::Black);
    Gui::Label({rect.X + ShadowOffset, rect.Y + ShadowOffset, rect.Width, rect.Height}, text, style);
    Gui::SetColor(Host::Color::White);
    Gui::Label(rect, text, style);
}

void GUIHelper::PrintScrollText(const std::string& text, Host::Rect rect, Host::Vector2& scrollPosition) {
    Host::GuiSkin& skin = Gui::Skin();

    Host::GuiStyle viewStyle = skin.ScrollView;
    viewStyle.Alignment = Host::TextAnchor::UpperLeft;

    Host::GuiStyle textStyle = skin.Box;
    textStyle.WordWrap = true;
    textStyle.Alignment = Host::TextAnchor::MiddleLeft;
    textStyle.FontSize = ScrollTextFontSize;
    textStyle.Background = FullScreenBlackTex();

    // A scroll view takes its bar from the skin, which everyone shares.
    const Host::ScopeExit restore([&skin, bar = skin.VerticalScrollbar, thumb = skin.VerticalScrollbarThumb] {
        skin.VerticalScrollbar = bar;
        skin.VerticalScrollbarThumb = thumb;
    });
    // The width follows the screen, 96 pixels on one 1920 wide. It must be set after the guard has
    // saved the old values and before the scroll view begins.
    skin.VerticalScrollbar.FixedWidth = skin.VerticalScrollbarThumb.FixedWidth = ScreenSize().x * ScrollbarRatio;

    Gui::BeginArea(rect);
    // The new position goes back into the caller's variable, which has to live on to the next
    // frame for the view to stay scrolled.
    scrollPosition = Gui::BeginScrollView(Gui::Layout(rect.Width, rect.Height), scrollPosition, viewStyle);
    Gui::Label(Gui::Layout(), text, textStyle);
    Gui::EndScrollView();
    Gui::EndArea();
}

void GUIHelper::DrawButton(const std::string& label, Host::Callback<void()> onClick, Host::Color color, int width,
                           int height) {
    // The old colour is read before the new one is set. The guard runs at the end of the function,
    // so `onClick` still runs under the button's colour.
    const Host::ScopeExit restore([before = Gui::BackgroundColor()] { Gui::SetBackgroundColor(before); });
    Gui::SetBackgroundColor(color);
    if (Gui::Button(Gui::Layout(FixedSize(width), FixedSize(height)), label, Gui::Skin().Button)) {
        onClick.CallIfSet();
    }
}

Ref<Host::Texture> GUIHelper::MakeTex(int width, int height, Host::Color color) {
    return Host::CreateAsset<Host::Texture>("", width, height, color);
}

Ref<Host::Texture> GUIHelper::FullScreenBlackTex() {
    // A reference to the stored slot, so the assignment below fills the cache for later calls.
    Ref<Host::Texture>& texture = Host::EngineState<SharedTextures>().FullScreenBlack;
    if (!texture) {
        const Host::Device& device = Host::Device::Current();
        texture = MakeTex(device.ScreenWidth, device.ScreenHeight, Host::Color::Black);
    }
    return texture;
}

}  // namespace QuorCommon
