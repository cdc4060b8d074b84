#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Host/Engine/Random.h"
#include "Host/System/Errors.h"

namespace QuorCommon {

/// Random picks and texts, for play and not for secrets.
class RandomUtils {
public:
    // These two seed a generator of their own from the clock, so any thread may use them.

    /// From `min` up to but not including `max`; `min` when the two are equal.
    static int RandomInt(int min, int max);

    /// That many capital letters.
    static std::string RandomStr(int size);

    // The others draw from the engine's random source, on the main thread.

    static bool RandomHit(float percent = 0.5f) { return Host::Random::Value() < percent; }

    /// An empty list raises a `RangeError`.
    template <class T>
    static T RandomItem(const std::vector<T>& list) {
        return Host::At(list, RandomIndex(list.size()));
    }

    /// Up to `count` items from different positions, in the order picked.
    template <class T>
    static std::vector<T> RandomItems(std::vector<T> list, int count) {
        std::vector<T> picked;
        while (std::ssize(picked) < count && !list.empty()) {
            const auto item = list.begin() + RandomIndex(list.size());
            picked.push_back(std::move(*item));
            list.erase(item);
        }
        return picked;
    }

private:
    static int RandomIndex(std::size_t size) { return Host::Random::Range(0, static_cast<int>(size)); }
};

}  // namespace QuorCommon
