#include "Host/System/Numbers.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "Host/System/Text.h"

namespace Host {
namespace {

template <std::integral T>
bool Read(const char* begin, const char* end, T& value) {
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

// libc++ has no `std::from_chars` for these.
template <std::floating_point T>
bool Read(const char* begin, const char* end, T& value) {
    const auto result = fast_float::from_chars(begin, end, value);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) {
        return false;
    }
    // Only some versions of fast_float report a number that is too small for `T`. The others give 0.
    const char* exponent = std::find_if(begin, end, [](char c) { return c == 'e' || c == 'E'; });
    return value != 0 || std::none_of(begin, exponent, [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

template <ParsableNumber T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    return Read(std::to_address(text.begin()), std::to_address(text.end()), value) ? std::optional(value)
                                                                                   : std::nullopt;
}

template std::optional<std::int8_t> TryParse(std::string_view);
template std::optional<std::uint8_t> TryParse(std::string_view);
template std::optional<std::int16_t> TryParse(std::string_view);
template std::optional<std::uint16_t> TryParse(std::string_view);
template std::optional<std::int32_t> TryParse(std::string_view);
template std::optional<std::uint32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

}  // namespace Host
