#include "Host/System/DateTime.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <iomanip>
#include <sstream>

#include <fmt/core.h>

#include "Host/System/Errors.h"
#include "Host/System/Text.h"

namespace Host {
namespace {

using namespace std::chrono;

std::atomic<milliseconds::rep> clockShift = 0;

/// The time of day of a text that is wholly in the given `std::get_time` form.
std::optional<seconds> ReadAs(const std::string& text, const std::string& form) {
    // A text that ends early would pass for a match, so both get an end mark.
    std::istringstream stream(text + '|');
    stream.imbue(std::locale::classic());
    std::tm time{};
    stream >> std::get_time(&time, (form + '|').c_str());
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) {
        return std::nullopt;
    }
    return hours(time.tm_hour) + minutes(time.tm_min) + seconds(time.tm_sec);
}

/// Whether a run of one character has a meaning in standard date patterns that `FormatDateTime` does not give it.
bool IsUnsupported(std::string_view run) {
    const auto isAmong = [&](std::string_view characters) { return characters.find(run.front()) != run.npos; };
    return isAmong("FghKtz%\\'\"") || (isAmong("MdHms") && run.size() > 2);
}

}  // namespace

system_clock::time_point WallClock::Now() {
    return system_clock::now() + milliseconds(clockShift);
}

LocalTime WallClock::ToLocal(system_clock::time_point time) {
    const std::time_t whole = system_clock::to_time_t(time);
    std::tm fields{};
    localtime_r(&whole, &fields);
    return LocalTime(floor<milliseconds>(time.time_since_epoch()) + seconds(fields.tm_gmtoff));
}

void WallClock::Advance(milliseconds span) {
    clockShift += span.count();
}

std::string FormatDateTime(LocalTime time, std::string_view pattern) {
    if (time < local_days(1y / January / 1) || time >= local_days(10000y / January / 1)) {
        throw RangeError("The date is outside the years 1 to 9999");
    }
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - floor<days>(time));

    std::string text;
    while (!pattern.empty()) {
        const std::size_t width = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        const std::string_view run = pattern.substr(0, width);
        if (IsUnsupported(run)) {
            throw FormatError(fmt::format("The date pattern \"{}\" is not supported", run));
        }
        const auto padded = [width](auto number) { return fmt::format("{:0{}}", number, width); };
        switch (pattern.front()) {
            case 'y':
                text += padded(static_cast<int>(date.year()) % (width <= 2 ? 100 : 10000));
                break;
            case 'M':
                text += padded(static_cast<unsigned>(date.month()));
                break;
            case 'd':
                text += padded(static_cast<unsigned>(date.day()));
                break;
            case 'H':
                text += padded(clock.hours().count());
                break;
            case 'm':
                text += padded(clock.minutes().count());
                break;
            case 's':
                text += padded(clock.seconds().count());
                break;
            case 'f':
                text += fmt::format("{:0<{}.{}}", fmt::format("{:03}", clock.subseconds().count()), width, width);
                break;
            default:
                text += run;
        }
        pattern.remove_prefix(width);
    }
    return text;
}

seconds ParseTimeOfDay(std::string_view text) {
    const std::string trimmed = ToUpper(Trim(text));
    for (const std::string date : {"", "%Y-%m-%d", "%Y/%m/%d", "%m/%d/%Y"}) {
        for (const std::string time : {"", " %H:%M", " %H:%M:%S", "T%H:%M:%S", " %I %p", " %I:%M %p", " %I:%M:%S %p"}) {
            if (const auto timeOfDay = ReadAs(trimmed, date + time); timeOfDay && !trimmed.empty()) {
                return *timeOfDay;
            }
        }
    }
    throw FormatError(fmt::format("'{}' is not a date or a time", text));
}

}  // namespace Host
