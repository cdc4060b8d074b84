#pragma once

#include <algorithm>
#include <concepts>
#include <utility>
#include <vector>

#include "Host/System/Errors.h"
#include "QuorCommon/Collections/StackPool.h"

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
        while (std::ssize(*this) != newCount) {
            if (std::ssize(*this) < newCount) {
                this->push_back(_stackPool.Get());
            } else {
                ReleaseLast();
            }
        }
    }

private:
    void ReleaseLast() {
        const bool isUnique = IsOnlyHandle(this->back());
        const T item = this->back();
        _stackPool.Release(item);
        if constexpr (std::equality_comparable<T>) {
            // The first occurrence goes. Sparing the search where there is no other keeps shrinking linear.
            if (!isUnique || this->empty() || this->back() != item) {
                if (const auto first = std::find(this->begin(), this->end(), item); first != this->end()) {
                    this->erase(first);
                }
                return;
            }
        }
        if (!this->empty()) {
            this->pop_back();
        }
    }

    static bool IsOnlyHandle(const T& item) {
        if constexpr (requires { item.use_count(); }) {
            return item.use_count() == 1;
        } else {
            return false;
        }
    }

    StackPool<T> _stackPool;
};

}  // namespace QuorCommon
