#include "Host/Engine/Time.h"

#include <cmath>

#include "Host/Engine/Engine.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace Host {
namespace {

struct Clock {
    double Now = 0;
    float DeltaTime = 0;
    float UnscaledDeltaTime = 0;
    float TimeScale = 1;
    std::int64_t FrameCount = 0;
};

float RequireSpan(float value, std::string_view name) {
    if (!std::isfinite(value) || value < 0) {
        throw ArgumentError(Format("{0} must be 0 or more, not {1}", name, value));
    }
    return value;
}

}  // namespace

double Time::Now() {
    return EngineState<Clock>().Now;
}

float Time::DeltaTime() {
    return EngineState<Clock>().DeltaTime;
}

float Time::UnscaledDeltaTime() {
    return EngineState<Clock>().UnscaledDeltaTime;
}

std::int64_t Time::FrameCount() {
    return EngineState<Clock>().FrameCount;
}

float Time::TimeScale() {
    return EngineState<Clock>().TimeScale;
}

void Time::SetTimeScale(float scale) {
    EngineState<Clock>().TimeScale = RequireSpan(scale, "The time scale");
}

void Time::BeginFrame(float seconds) {
    Clock& clock = EngineState<Clock>();
    clock.UnscaledDeltaTime = RequireSpan(seconds, "The frame time");
    clock.DeltaTime = seconds * clock.TimeScale;
    clock.Now += clock.DeltaTime;
    ++clock.FrameCount;
}

}  // namespace Host
