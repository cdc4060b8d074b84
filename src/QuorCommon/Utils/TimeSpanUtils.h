#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "Host/System/Callback.h"

namespace QuorCommon {

/// Durations as compact texts. Any thread may use them.
class TimeSpanUtils {
public:
    /// Four formatters, each given the whole duration. An unset one adds nothing.
    struct TimeSpanFormat {
        using Formatter = Host::Callback<std::string(std::chrono::milliseconds duration)>;

        Formatter Day;
        Formatter Hour;
        Formatter Minute;
        Formatter Second;

        std::string Format(std::chrono::milliseconds duration) const;
    };

    /// "1d1h1m1s". The seconds are always there, the other parts only when they are more than 0.
    static const TimeSpanFormat& DefaultTimeSpanFormat();

    static std::string ToSecTimespanStrFormat(std::int64_t sec, const TimeSpanFormat& format);
    static std::string ToMilliTimespanStrFormat(std::int64_t milli, const TimeSpanFormat& format);
};

}  // namespace QuorCommon
