#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Host {

/// What a clock on the wall in the device's time zone shows.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The time of day, as opposed to the engine's frame time. Any thread may read it.
class WallClock {
public:
    static std::chrono::system_clock::time_point Now();
    static LocalTime LocalNow() { return ToLocal(Now()); }
    static LocalTime ToLocal(std::chrono::system_clock::time_point time);

    /// Moves the clock for this process alone, as a test does in place of sleeping.
    static void Advance(std::chrono::milliseconds span);
};

/// Fills a date pattern: runs of y, M, d, H, m, s and f stand for the year, month, day, hour, minute, second and
/// its fraction, as numbers. Any other standard pattern (MMM, ddd, hh, tt, zzz, K, g, F, quotes and escapes) raises a
/// `FormatError`, and every other character stands for itself. A year outside 1 to 9999 raises a `RangeError`.
std::string FormatDateTime(LocalTime time, std::string_view pattern);

/// The time of day in an en-US date and time such as "22:30", "6:05:30 PM" or "1/31/2020 7:00". A date alone is
/// midnight. Any other text raises a `FormatError`.
std::chrono::seconds ParseTimeOfDay(std::string_view text);

}  // namespace Host
