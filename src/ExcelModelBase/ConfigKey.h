#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include "Host/System/Errors.h"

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

/// The types that a key that is not null may have.
template <class T>
concept KeyType = std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
                  std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, ListIdentity>;

/// The key as a message shows it.
std::string KeyToString(const ConfigKey& key);

namespace Detail {

template <class Key>
struct KeyHash : boost::hash<Key> {};

template <class Key>
struct KeyEqual : std::equal_to<Key> {};

template <>
struct KeyHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <>
struct KeyEqual<std::string> : std::equal_to<> {};

/// As a key, NaN equals itself, and 0 equals -0.
template <>
struct KeyHash<float> {
    std::size_t operator()(float value) const { return std::isnan(value) ? 0 : std::hash<float>()(value); }
};

template <>
struct KeyEqual<float> {
    bool operator()(float a, float b) const { return a == b || (std::isnan(a) && std::isnan(b)); }
};

template <>
struct KeyHash<ListIdentity> {
    std::size_t operator()(ListIdentity list) const { return boost::hash<const void*>()(list.Address); }
};

}  // namespace Detail

/// A hash table by key value. Each type of key has a table of its own: a key takes the room of its type and no more,
/// which keeps a table of numbers small, and keys of two types are never compared.
template <class Value>
class ConfigKeyMap {
public:
    /// Room for that many keys of the type that comes first.
    void Reserve(std::size_t count) { _expected = count; }

    /// Adds the value under the key, unless an equal key is there: then that one stays, and the answer is it and its
    /// value. A null key raises an `ArgumentError`.
    std::optional<std::pair<ConfigKey, const Value&>> TryAdd(ConfigKey key, Value value) {
        return std::visit(
            [&]<class Key>(Key& typed) -> std::optional<std::pair<ConfigKey, const Value&>> {
                if constexpr (std::is_null_pointer_v<Key>) {
                    throw Host::ArgumentError("A key is null");
                } else {
                    auto& table = TableOf<Key>();
                    if (table.empty()) {
                        table.reserve(_expected);
                    }
                    const auto [entry, isNew] = table.try_emplace(std::move(typed), std::move(value));
                    if (isNew) {
                        return std::nullopt;
                    }
                    return std::pair<ConfigKey, const Value&>(entry->first, entry->second);
                }
            },
            key);
    }

    /// The value under the key, or null.
    const Value* Find(const ConfigKey& key) const {
        return std::visit(
            [&]<class Key>(const Key& typed) -> const Value* {
                if constexpr (std::is_null_pointer_v<Key>) {
                    return nullptr;
                } else {
                    return Find(typed);
                }
            },
            key);
    }

    template <KeyType Key>
    const Value* Find(const Key& key) const {
        return FindIn(TableOf<Key>(), key);
    }

    const Value* Find(std::string_view text) const { return FindIn(TableOf<std::string>(), text); }

private:
    template <class Key>
    using Table = boost::unordered_flat_map<Key, Value, Detail::KeyHash<Key>, Detail::KeyEqual<Key>>;

    template <class Key>
    Table<Key>& TableOf() {
        return std::get<Table<Key>>(_tables);
    }

    template <class Key>
    const Table<Key>& TableOf() const {
        return std::get<Table<Key>>(_tables);
    }

    static const Value* FindIn(const auto& table, const auto& key) {
        const auto found = table.find(key);
        return found != table.end() ? &found->second : nullptr;
    }

    std::tuple<Table<std::int32_t>, Table<std::int64_t>, Table<float>, Table<bool>, Table<std::string>,
               Table<ListIdentity>>
        _tables;
    std::size_t _expected = 0;
};

}  // namespace ExcelModelBase
