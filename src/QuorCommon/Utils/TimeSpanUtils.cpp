/*
 * Turns a duration into text by giving the whole of it to four formatters, from days down to
 * seconds, and joining what they return. Both entry points take a count and end in the same
 * `Format` call.
 */
#include "QuorCommon/Utils/TimeSpanUtils.h"

#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace QuorCommon {
namespace {

using namespace std::chrono;

std::string IfPositive(std::int64_t count, char unit) {
    return count > 0 ? Host::Format("{0}{1}", count, unit) : "";
}

}  // namespace

std::string TimeSpanUtils::TimeSpanFormat::Format(milliseconds duration) const {
    std::string text;
    // All four are taken first, since one may destroy this format.
    for (const Formatter& formatter : {Day, Hour, Minute, Second}) {
        text += formatter ? formatter(duration) : "";
    }
    return text;
}

const TimeSpanUtils::TimeSpanFormat& TimeSpanUtils::DefaultTimeSpanFormat() {
    // Built once, on the first call, and shared by all callers. Each part is cut to whole units
    // and reduced by the next larger one: 90061 seconds give "1d1h1m1s", and 1999 milliseconds
    // give "1s".
    static const TimeSpanFormat format{
        .Day = [](milliseconds span) { return IfPositive(span / 24h, 'd'); },
        .Hour = [](milliseconds span) { return IfPositive(span / 1h % 24, 'h'); },
        .Minute = [](milliseconds span) { return IfPositive(span / 1min % 60, 'm'); },
        .Second = [](milliseconds span) { return Host::Format("{0}s", span / 1s % 60); },
    };
    return format;
}

std::string TimeSpanUtils::ToSecTimespanStrFormat(std::int64_t sec, const TimeSpanFormat& format) {
    // The largest count of seconds that still fits once the conversion to milliseconds multiplies
    // it by 1000.
    constexpr std::int64_t Limit = milliseconds::max() / 1s;
    if (sec < -Limit || sec > Limit) {
        throw Host::RangeError("The duration is out of range");
    }
    return format.Format(seconds(sec));
}

std::string TimeSpanUtils::ToMilliTimespanStrFormat(std::int64_t milli, const TimeSpanFormat& format) {
    return format.Format(milliseconds(milli));
}

}  // namespace QuorCommon
