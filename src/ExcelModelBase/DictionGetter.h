#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <utility>

#include "ExcelModelBase/ConfigKey.h"

namespace ExcelModelBase {

/// Finds a sheet's records by one key field. It shares its map, so it may outlive the `MultiKeyDictionary`.
template <class T>
class DictionGetter {
public:
    using Map = ConfigKeyMap<std::shared_ptr<T>>;

    /// A getter without a map finds nothing.
    DictionGetter() = default;
    explicit DictionGetter(std::shared_ptr<const Map> data) : m_data(std::move(data)) {}

    /// The record with that key, or null. The key must have the column's own type. Never raises or allocates.
    const std::shared_ptr<T>& operator[](const ConfigKey& key) const { return Find(key); }

    /// The same, without making a `ConfigKey` first.
    template <KeyType Key>
        requires(!std::same_as<Key, std::string>)
    const std::shared_ptr<T>& operator[](const Key& key) const {
        return Find(key);
    }

    template <std::convertible_to<std::string_view> AnyText>
        requires(!std::is_null_pointer_v<AnyText>)
    const std::shared_ptr<T>& operator[](const AnyText& key) const {
        if constexpr (std::is_pointer_v<AnyText>) {
            if (key == nullptr) {
                return NoRecord;
            }
        }
        return Find(std::string_view(key));
    }

private:
    const std::shared_ptr<T>& Find(const auto& key) const {
        const std::shared_ptr<T>* found = m_data ? m_data->Find(key) : nullptr;
        return found != nullptr ? *found : NoRecord;
    }

    static inline const std::shared_ptr<T> NoRecord;

    std::shared_ptr<const Map> m_data;
};

}  // namespace ExcelModelBase
