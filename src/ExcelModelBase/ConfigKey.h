#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

namespace ExcelModelBase {

/// A list as a key. It stands for that very list and not for its content, so two lists never collide.
struct ListIdentity {
    template <class T>
    ListIdentity(const std::vector<T>& list) : Address(&list) {}
    template <class T>
    ListIdentity(const std::vector<T>&&) = delete;

    friend bool operator==(ListIdentity, ListIdentity) = default;

    const void* Address;
};

/// The value of a key field, or null. Keys compare by type and value: `5`, `std::int64_t{5}` and `"5"` all differ.
struct ConfigKey : std::variant<std::nullptr_t, std::int32_t, std::int64_t, float, bool, std::string, ListIdentity> {
    using variant::variant;

    /// A null pointer gives the null key.
    template <class Char>
        requires std::same_as<const Char, const char>
    ConfigKey(Char* text) : variant(text != nullptr ? variant(text) : variant(nullptr)) {}
};

/// The key as a message shows it.
std::string KeyToString(const ConfigKey& key);

struct ConfigKeyHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    std::size_t operator()(const ConfigKey& key) const {
        return std::visit(
            []<class T>(const T& value) -> std::size_t {
                if constexpr (std::same_as<T, std::string>) {
                    return ConfigKeyHash()(std::string_view(value));
                } else if constexpr (std::same_as<T, ListIdentity>) {
                    return std::hash<const void*>()(value.Address);
                } else if constexpr (std::same_as<T, float>) {
                    return std::isnan(value) ? 0 : std::hash<float>()(value);
                } else {
                    return std::hash<T>()(value);
                }
            },
            key);
    }
};

struct ConfigKeyEqual {
    using is_transparent = void;

    bool operator()(std::string_view text, const ConfigKey& key) const {
        const auto* stored = std::get_if<std::string>(&key);
        return stored != nullptr && *stored == text;
    }

    /// As a key, NaN equals itself.
    bool operator()(const ConfigKey& a, const ConfigKey& b) const {
        return std::visit(
            [&]<class T>(const T& value) {
                const T* other = std::get_if<T>(&b);
                if constexpr (std::same_as<T, float>) {
                    return other != nullptr && (*other == value || (std::isnan(*other) && std::isnan(value)));
                } else {
                    return other != nullptr && *other == value;
                }
            },
            a);
    }
};

/// A hash table by key value, which can also be searched with a `std::string_view`.
template <class Value>
using ConfigKeyMap = boost::unordered_flat_map<ConfigKey, Value, ConfigKeyHash, ConfigKeyEqual>;

}  // namespace ExcelModelBase
