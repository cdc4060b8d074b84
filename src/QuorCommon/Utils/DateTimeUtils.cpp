/*
 * Turns timestamps into local date texts and the clock into timestamps. The formatting methods and
 * `InTheTimeSpan` pass through `ToLocalTime`, which checks the range before it adds the timestamp
 * to the local form of `BaseTime`.
 */
#include "QuorCommon/Utils/DateTimeUtils.h"

#include "Host/System/DateTime.h"
#include "Host/System/Errors.h"

namespace QuorCommon {
namespace {

using namespace std::chrono;

template <class Unit>
Host::LocalTime ToLocalTime(std::int64_t timestamp) {
    // The limit is converted to `Unit` at compile time, so one test serves both units:
    // 315,569,520,000 in seconds, a thousand times that in milliseconds. Both ends are still
    // accepted.
    constexpr Unit Limit = years(10'000);
    if (Unit(timestamp) < -Limit || Unit(timestamp) > Limit) {
        throw Host::RangeError("The timestamp is out of range");
    }
    return Host::WallClock::ToLocal(DateTimeUtils::BaseTime) + Unit(timestamp);
}

}  // namespace

std::string DateTimeUtils::DefaultNowDateTimeStr() {
    return Host::FormatDateTime(Host::WallClock::LocalNow(), "yyyy_MM_dd_HH_mm_ss");
}

double DateTimeUtils::NowDateTimestampInSec() {
    return duration<double>(Host::WallClock::Now() - BaseTime).count();
}

double DateTimeUtils::NowDateTimestampInMilli() {
    return duration<double, std::milli>(Host::WallClock::Now() - BaseTime).count();
}

std::string DateTimeUtils::ToSecDateTimeStrFormat(std::int64_t timestampInSec, std::string_view format) {
    return Host::FormatDateTime(ToLocalTime<seconds>(timestampInSec), format);
}

std::string DateTimeUtils::ToMilliDateTimeStrFormat(std::int64_t timestampInMilli, std::string_view format) {
    return Host::FormatDateTime(ToLocalTime<milliseconds>(timestampInMilli), format);
}

bool DateTimeUtils::InTheTimeSpan(std::int64_t timestampInSec, std::string_view startTime, std::string_view endTime) {
    const seconds start = Host::ParseTimeOfDay(startTime);
    const seconds end = Host::ParseTimeOfDay(endTime);
    const Host::LocalTime time = ToLocalTime<seconds>(timestampInSec);
    // `floor` rounds towards the past, so the time of day is not negative even before 1970: one
    // second before that local midnight gives 86,399 seconds, or 23:59:59.
    const auto timeOfDay = time - floor<days>(time);
    return start < timeOfDay && timeOfDay < end;
}

}  // namespace QuorCommon
