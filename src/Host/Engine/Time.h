#pragma once

#include <cstdint>

namespace Host {

/// The engine's clock, in seconds. It moves only at the beginning of a frame.
class Time {
public:
    /// Scaled time since the engine began.
    static double Now();

    /// The length of this frame, multiplied by the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();

    /// The number of frames that have begun.
    static std::int64_t FrameCount();

    /// 1 at first; 0 stops scaled time. A new scale counts from the next frame and must not be negative.
    static float TimeScale();
    static void SetTimeScale(float scale);

private:
    friend class Engine;

    static void BeginFrame(float seconds);
};

}  // namespace Host
