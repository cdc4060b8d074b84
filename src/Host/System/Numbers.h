#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace Host {

/// The types that `TryParse` reads: the fixed-width integers, `float` and `double`.
template <class T>
concept ParsableNumber =
    std::same_as<T, std::int8_t> || std::same_as<T, std::uint8_t> || std::same_as<T, std::int16_t> ||
    std::same_as<T, std::uint16_t> || std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> ||
    std::same_as<T, std::int64_t> || std::same_as<T, std::uint64_t> || std::same_as<T, float> ||
    std::same_as<T, double>;

/// Reads a decimal number in the en-US form, whatever the process locale. White space around it and a leading sign
/// are accepted. Gives none for any other text, and for a number that is not finite or does not fit `T`.
template <ParsableNumber T>
std::optional<T> TryParse(std::string_view text);

/// The whole part of a number. Where a cast would be undefined, it saturates, and NaN gives 0.
template <std::integral T>
constexpr T Truncate(double value) {
    using Limits = std::numeric_limits<T>;
    if (value != value) {
        return 0;
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<T>(value);
}

}  // namespace Host
