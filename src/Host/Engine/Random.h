#pragma once

namespace Host {

/// The engine's random source. It is for play, not for secrets. Main thread only.
class Random {
public:
    /// From 0 to 1, both included.
    static float Value();

    /// From `min` up to but not including `max`; `min` when there is no such number.
    static int Range(int min, int max);
};

}  // namespace Host
