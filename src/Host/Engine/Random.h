#pragma once

#include <cstdint>

namespace Host {

/// The engine's random source. It is for play, not for secrets. Main thread only.
class Random {
public:
    /// Makes the numbers from here on repeatable.
    static void Seed(std::uint32_t seed);

    /// From 0 to 1, both included.
    static float Value();

    /// From `min` up to but not including `max`; `min` when there is no such number.
    static int Range(int min, int max);
};

}  // namespace Host
