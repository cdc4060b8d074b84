#include "Host/Engine/Gui/Gui.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Host/Engine/Device.h"
#include "Host/Engine/FrameState.h"
#include "Host/Engine/Time.h"
#include "Host/System/Errors.h"

namespace Host {
namespace {

struct Gesture {
    Vector2 From;
    Vector2 To;
};

struct Pass {
    std::vector<GuiElement> Drawn;
    std::vector<Rect> Areas;  ///< What is left of each open area, the screen first.
    Host::Color Color = Color::White;
    Host::Color BackgroundColor = Color::White;
};

struct GuiState {
    GuiSkin Skin;
    std::map<std::int64_t, Gesture> GestureByFrame;
};

Pass& ThisPass() {
    Pass& pass = FrameState<Pass>();
    if (pass.Areas.empty()) {
        const Vector2 screen(Device::Current().ScreenWidth, Device::Current().ScreenHeight);
        pass.Areas.push_back({0, 0, screen.x, screen.y});
    }
    return pass;
}

void Draw(GuiElement element) {
    Pass& pass = ThisPass();
    element.Color = pass.Color;
    element.BackgroundColor = pass.BackgroundColor;
    pass.Drawn.push_back(std::move(element));
}

std::optional<Gesture> TakeGesture(Rect area) {
    auto& gestures = EngineState<GuiState>().GestureByFrame;
    const auto found = gestures.find(Time::FrameCount());
    if (found == gestures.end() || !area.Contains(found->second.From)) {
        return std::nullopt;
    }
    return gestures.extract(found).mapped();
}

}  // namespace

GuiSkin& Gui::Skin() {
    return EngineState<GuiState>().Skin;
}

Color Gui::Color() {
    return ThisPass().Color;
}

void Gui::SetColor(Host::Color color) {
    ThisPass().Color = color;
}

Color Gui::BackgroundColor() {
    return ThisPass().BackgroundColor;
}

void Gui::SetBackgroundColor(Host::Color color) {
    ThisPass().BackgroundColor = color;
}

void Gui::Label(Rect area, std::string text, GuiStyle style) {
    Draw({.Kind = GuiKind::Label, .Area = area, .Text = std::move(text), .Style = std::move(style)});
}

bool Gui::Button(Rect area, std::string text, GuiStyle style) {
    Draw({.Kind = GuiKind::Button, .Area = area, .Text = std::move(text), .Style = std::move(style)});
    const auto gesture = TakeGesture(area);
    return gesture && area.Contains(gesture->To);
}

float Gui::HorizontalSlider(Rect area, float value, float left, float right, GuiStyle bar, GuiStyle thumb) {
    if (const auto gesture = TakeGesture(area)) {
        value = std::lerp(left, right, std::clamp((gesture->To.x - area.X) / area.Width, 0.0f, 1.0f));
    }
    Draw({.Kind = GuiKind::Slider,
          .Area = area,
          .Style = std::move(bar),
          .ThumbStyle = std::move(thumb),
          .Value = value});
    return value;
}

Rect Gui::Layout(std::optional<float> width, std::optional<float> height) {
    Rect& left = ThisPass().Areas.back();
    const Rect place{left.X, left.Y, width.value_or(left.Width), height.value_or(LineHeight)};
    left.Y += place.Height;
    return place;
}

void Gui::BeginArea(Rect area) {
    ThisPass().Areas.push_back(area);
}

void Gui::EndArea() {
    auto& areas = ThisPass().Areas;
    if (areas.size() == 1) {
        throw InvalidOperationError("No GUI area is open");
    }
    areas.pop_back();
}

Vector2 Gui::BeginScrollView(Rect area, Vector2 position, GuiStyle style) {
    if (const auto gesture = TakeGesture(area)) {
        position.y = std::max(position.y + gesture->From.y - gesture->To.y, 0.0f);
    }
    const float barWidth = Skin().VerticalScrollbar.FixedWidth;
    Draw({.Kind = GuiKind::ScrollView, .Area = area, .Style = std::move(style)});
    Draw({.Kind = GuiKind::Scrollbar,
          .Area = {area.X + area.Width - barWidth, area.Y, barWidth, area.Height},
          .Style = Skin().VerticalScrollbar,
          .ThumbStyle = Skin().VerticalScrollbarThumb,
          .Value = position.y});
    BeginArea({area.X - position.x, area.Y - position.y, area.Width - barWidth, area.Height});
    return position;
}

const std::vector<GuiElement>& Gui::Drawn() {
    return ThisPass().Drawn;
}

std::optional<GuiElement> Gui::Find(std::string_view text) {
    const auto& drawn = Drawn();
    const auto found = std::find_if(drawn.rbegin(), drawn.rend(), [&](const auto& e) { return e.Text == text; });
    return found != drawn.rend() ? std::optional(*found) : std::nullopt;
}

void Gui::Drag(Vector2 from, Vector2 to) {
    auto& gestures = EngineState<GuiState>().GestureByFrame;
    gestures.erase(gestures.begin(), gestures.lower_bound(Time::FrameCount()));
    const std::int64_t lastTaken = gestures.empty() ? Time::FrameCount() : gestures.rbegin()->first;
    gestures.emplace(lastTaken + 1, Gesture{from, to});
}

}  // namespace Host
