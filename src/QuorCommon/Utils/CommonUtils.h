#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Host/System/Bytes.h"
#include "Host/System/Callback.h"
#include "Host/System/Enum.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// Text tests, float comparison, hashing, and small list and enumeration helpers. Any thread may use them.
class CommonUtils {
public:
    static constexpr float ToleranceFloat = 0.001f;

    /// The form of each byte in a hash text: two lower-case hexadecimal digits.
    static constexpr std::string_view HashStrFormat = "x2";

    static bool IsNullOrEmpty(const Text& str) { return !str || str->empty(); }

    /// Only the blank and the carriage return count as space.
    static bool IsNullOrAllSpace(const Text& str);

    static bool IsNearZero(float f, float tolerance = ToleranceFloat) { return std::abs(f) < tolerance; }
    static bool IsNear(float f1, float f2, float tolerance = ToleranceFloat) { return IsNearZero(f1 - f2, tolerance); }

    /// The nearest multiple of `step`. An exact half goes to the even multiple.
    static float RoundStep(float t, float step);

    /// Empties `action` and then runs it, so that it may set itself again.
    static void SafeInvokeOneshot(Host::Callback<void()>& action);

    static void Loop(Host::Callback<void()> action, int count);

    static float PercentByIndex(const std::ranges::sized_range auto& collection, int index) {
        return static_cast<float>(index) / static_cast<float>(std::ranges::ssize(collection) - 1);
    }

    /// The MD5 of a file in lower-case hexadecimal, or "" when there is no file at the path. One that cannot be
    /// reached or read raises an `IoError`.
    static std::string ComputeHash(const std::string& filePath);
    static std::string ComputeHash(Host::ByteView bytes);

    /// The bytes decoded as UTF-8.
    static std::string ToText(Host::ByteView data);

    /// The last `count` items: in their own order, or without `keepOrder` the newest first.
    template <std::ranges::bidirectional_range List>
    static auto TakeLast(const List& source, int count, bool keepOrder = true) {
        std::vector<std::ranges::range_value_t<List>> taken;
        for (auto item = std::rbegin(source); item != std::rend(source) && std::ssize(taken) < count; ++item) {
            taken.push_back(*item);
        }
        if (keepOrder) {
            std::reverse(taken.begin(), taken.end());
        }
        return taken;
    }

    /// Every item whose key occurs more than once, grouped by key in the order in which the keys first appear.
    /// A key needs only `==`; without a `std::hash` the time grows with the square of their number.
    template <std::ranges::range List, class Selector = std::identity>
    static auto GetDuplicatedItems(const List& list, Selector selector = {}) {
        using Item = std::ranges::range_value_t<List>;
        using Key = std::remove_cvref_t<std::invoke_result_t<Selector&, const Item&>>;
        KeyNumbers<Key> groupOfKey;
        std::vector<std::vector<Item>> groups;
        for (const Item& item : list) {
            const std::size_t group = groupOfKey.NumberOf(std::invoke(selector, item));
            (group == groups.size() ? groups.emplace_back() : groups[group]).push_back(item);
        }
        std::vector<Item> duplicated;
        for (const auto& group : groups) {
            if (group.size() > 1) {
                duplicated.insert(duplicated.end(), group.begin(), group.end());
            }
        }
        return duplicated;
    }

    /// The order of an enumeration's values: by value without sign, so negative ones come last.
    struct EnumOrder {
        template <class T>
        bool operator()(T a, T b) const {
            return static_cast<std::make_unsigned_t<T>>(a) < static_cast<std::make_unsigned_t<T>>(b);
        }
    };

    /// A default `Y` for each value of the enumeration.
    template <Host::NamedEnum T, class Y>
    static std::map<T, Y, EnumOrder> InitEnumDictionary() {
        std::map<T, Y, EnumOrder> dictionary;
        LoopEnum<T>([&](T value) { dictionary.try_emplace(value); });
        return dictionary;
    }

    /// Runs the action for each value of the enumeration, in `EnumOrder`.
    template <Host::NamedEnum T>
    static void LoopEnum(Host::Callback<void(T value, int index, int count)> action) {
        auto entries = Host::EnumEntries<T>;
        std::ranges::sort(entries, EnumOrder(), &Host::EnumEntry<T>::Value);
        for (int index = 0; const auto& entry : entries) {
            action(entry.Value, index++, static_cast<int>(entries.size()));
        }
    }

    template <Host::NamedEnum T>
    static void LoopEnum(Host::Callback<void(T value)> action) {
        LoopEnum<T>([&action](T value, int, int) { action(value); });
    }

private:
    /// Numbers keys from 0 in the order in which they first appear.
    template <class Key>
    struct KeyNumbers {
        std::vector<Key> Keys;

        std::size_t NumberOf(const Key& key) {
            const auto number = static_cast<std::size_t>(std::find(Keys.begin(), Keys.end(), key) - Keys.begin());
            if (number == Keys.size()) {
                Keys.push_back(key);
            }
            return number;
        }
    };

    template <class Key>
        requires std::default_initializable<std::hash<Key>>
    struct KeyNumbers<Key> {
        std::unordered_map<Key, std::size_t> Numbers;

        std::size_t NumberOf(const Key& key) { return Numbers.try_emplace(key, Numbers.size()).first->second; }
    };
};

}  // namespace QuorCommon
