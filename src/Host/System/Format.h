#pragma once

#include <concepts>
#include <exception>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <fmt/core.h>

#include "Host/System/Enum.h"

namespace Host {

/// The shortest plain text that reads back as the same number; else "NaN", "Infinity" or "-Infinity".
std::string FloatToString(float value);
std::string FloatToString(double value);

template <class Range>
std::string Join(const Range& items, std::string_view separator);

/// A type's name with its namespaces and enclosing classes, joined by ".".
std::string FullTypeName(const std::type_info& type);

/// A type's own name, without namespaces, enclosing classes and template arguments.
std::string TypeName(const std::type_info& type);

/// The one text form of any value, en-US whatever the process locale: "True" and "False", shortest floats, the names
/// of enumerations, an exception's message, or the value's own `ToString`. An empty optional or pointer gives "".
/// A list is "[1, 2]", a pair "a:1" and a vector "(1, 2, 3)". What has no text of its own gives its type's name.
template <class T>
std::string ToString(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return FloatToString(value);
    } else if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_pointer_v<T> && std::convertible_to<T, std::string_view>) {
        return value != nullptr ? value : "";
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            for (const auto& entry : EnumEntries<T>) {
                if (entry.Value == value) {
                    return std::string(entry.Name);
                }
            }
        }
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::derived_from<T, std::exception>) {
        return value.what();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::convertible_to<const T&, std::string>) {
        return value;
    } else if constexpr (std::ranges::range<const T>) {
        return '[' + Join(value, ", ") + ']';
    } else if constexpr (requires { value.first, value.second; }) {
        return ToString(value.first) + ':' + ToString(value.second);
    } else if constexpr (requires { value[T::length() - 1]; }) {  // GLM's vectors, rotations and matrices.
        std::string text = "(";
        for (int i = 0; i < T::length(); ++i) {
            text.append(i > 0 ? ", " : "").append(ToString(value[i]));
        }
        return text + ')';
    } else if constexpr (requires { !value, sizeof(*value); }) {
        return value ? ToString(*value) : std::string();
    } else {
        return FullTypeName(typeid(value));
    }
}

template <class>
using TextOf = std::string;

/// Fills "{0}", "{1}", ... with the arguments' `ToString`. The pattern is checked when it is compiled.
template <class... Args>
std::string Format(fmt::format_string<TextOf<Args>...> pattern, const Args&... args) {
    return fmt::format(pattern, ToString(args)...);
}

/// `Format` for a pattern that is known only at run time. One that the arguments do not fit raises a `FormatError`.
std::string FormatList(std::string_view pattern, std::span<const std::string_view> args);

/// The items' `ToString`, with the separator between them.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& item : items) {
        text.append(before).append(ToString<std::ranges::range_value_t<const Range>>(item));
        before = separator;
    }
    return text;
}

}  // namespace Host
