#include "QuorDebugconsole/Panels/FpsDetector.h"

#include <algorithm>
#include <cmath>

#include "Host/Engine/Application.h"
#include "Host/Engine/Time.h"
#include "Host/System/Format.h"
#include "QuorCommon/Timers/TimerExtension.h"
#include "QuorCommon/Utils/GUIHelper.h"

namespace QuorCommon {
namespace {

constexpr float Frequency = 0.5f;
constexpr int Decimals = 1;

}  // namespace

FpsDetector::FpsDetector() : _timer(Timer::EndlessRepeat(Frequency, [this] { Measure(); })) {}

FpsDetector::~FpsDetector() {
    TimerExtension::TryKill(_timer->SetOnRepeatChanged({}));
}

void FpsDetector::OnUpdate() {
    // The time scale over the scaled frame time, in the form that is still a number while the game is paused.
    _accum += 1 / Host::Time::UnscaledDeltaTime();
    ++_frames;
}

void FpsDetector::Measure() {
    const float fps = std::exchange(_accum, 0) / static_cast<float>(std::exchange(_frames, 0));
    _minFps = std::min(_minFps, fps);
    _maxFps = std::max(_maxFps, fps);
    _sFps = std::isfinite(fps) ? fmt::format("{:.{}f}", fps, Decimals) : Host::ToString(fps);
}

void FpsDetector::OnGUIDrawing() {
    GUIHelper::PrintShadowedText(Host::Format("FPS: {0} / {1}", _sFps, Host::Application::TargetFrameRate()),
                                 GUIHelper::RatioRect(0.005446143f, 0.9274625f, 0.5f, 0.06330022f));
}

}  // namespace QuorCommon
