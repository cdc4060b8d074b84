#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace Host {

/// Reads a decimal number in the en-US form, whatever the process locale. White space around it and a leading sign
/// are accepted. Gives none for any other text, and for a number that is not finite or does not fit `T`.
/// `T` is a fixed-width integer, `float` or `double`.
template <class T>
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
