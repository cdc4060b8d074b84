#pragma once

#include <algorithm>
#include <concepts>
#include <utility>
#include <vector>

#include "Host/System/Errors.h"
#include "QuorCommon/Collections/StackPool.h"
#include "QuorCommon/Helpers/Lifetime.h"

namespace QuorCommon {

/// A list that is resized through a pool of its own: the last items leave first, and the last to leave return first.
template <class T>
class ResizableList : public std::vector<T> {
public:
    /// `createFunc` runs before its object is appended, and `onPush` before its object is removed.
    explicit ResizableList(StackPool<T>::CreateFunc createFunc = {}, StackPool<T>::OnPush onPush = {})
        : _stackPool(std::move(createFunc), std::move(onPush)) {}

    void Resize(int newCount) {
        if (newCount < 0) {
            throw Host::RangeError("A list cannot have a negative size");
        }
        const Lifetime::Watch watch(_lifetime);
        while (!watch.HasEnded() && std::ssize(*this) != newCount) {
            std::ssize(*this) < newCount ? AppendOne(watch) : ReleaseLast(watch);
        }
    }

private:
    void AppendOne(const Lifetime::Watch& watch) {
        T item = _stackPool.Get();
        if (!watch.HasEnded()) {
            this->push_back(std::move(item));
        }
    }

    void ReleaseLast(const Lifetime::Watch& watch) {
        const bool isUnique = IsOnlyHandle(this->back());
        const T item = this->back();
        _stackPool.Release(item);
        if (watch.HasEnded() || this->empty()) {
            return;
        }
        if constexpr (std::equality_comparable<T>) {
            // The first occurrence goes. Sparing the search where there is no other keeps shrinking linear, and no
            // search finds an item that is unequal to itself, such as NaN.
            if (item == item && (!isUnique || this->back() != item)) {
                if (const auto first = std::find(this->begin(), this->end(), item); first != this->end()) {
                    this->erase(first);
                }
                return;
            }
        }
        this->pop_back();
    }

    static bool IsOnlyHandle(const T& item) {
        if constexpr (requires { item.use_count(); }) {
            return item.use_count() == 1;
        } else {
            return false;
        }
    }

    StackPool<T> _stackPool;
    Lifetime _lifetime;
};

}  // namespace QuorCommon
