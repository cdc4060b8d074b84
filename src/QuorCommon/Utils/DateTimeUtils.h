#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace QuorCommon {

/// Timestamps and date texts. Any thread may use them.
///
/// A timestamp is shown with the local offset that applied at `BaseTime`, so daylight saving plays no part.
class DateTimeUtils {
public:
    /// 1970-01-01 00:00:00 UTC, from which every timestamp counts.
    static constexpr std::chrono::system_clock::time_point BaseTime{};

    /// The local time now as "yyyy_MM_dd_HH_mm_ss".
    static std::string DefaultNowDateTimeStr();

    static double NowDateTimestampInSec();
    static double NowDateTimestampInMilli();

    static std::string ToSecDateTimeStrFormat(std::int64_t timestampInSec, std::string_view format = DefaultFormat);
    static std::string ToMilliDateTimeStrFormat(std::int64_t timestampInMilli, std::string_view format = DefaultFormat);

    /// Whether the timestamp's local time of day lies strictly between two times of day, such as "22:00".
    /// A window that crosses midnight is never matched.
    static bool InTheTimeSpan(std::int64_t timestampInSec, std::string_view startTime, std::string_view endTime);

private:
    static constexpr std::string_view DefaultFormat = "yy/MM/dd HH:mm:ss";
};

}  // namespace QuorCommon
