#pragma once

#include <algorithm>
#include <deque>
#include <utility>

#include "QuorCommon/Helpers/NullableAction.h"

namespace QuorCommon {

/// A first-in-first-out queue that announces each change. An empty one gives the default value.
template <class T>
class QueueValue {
public:
    NullableAction<> OnChanged;

    bool IsEmpty() const { return _objList.empty(); }
    T Peek() const { return IsEmpty() ? T() : _objList.front(); }

    void Enqueue(T obj) {
        _objList.push_back(std::move(obj));
        OnChanged.Invoke();
    }

    T Dequeue() {
        if (IsEmpty()) {
            return T();
        }
        T obj = std::move(_objList.front());
        _objList.pop_front();
        OnChanged.Invoke();
        return obj;
    }

    /// Removes the first equal item, wherever it stands, and gives whether there was one.
    bool Remove(const T& obj) {
        const auto found = std::find(_objList.begin(), _objList.end(), obj);
        if (found == _objList.end()) {
            return false;
        }
        _objList.erase(found);
        OnChanged.Invoke();
        return true;
    }

private:
    std::deque<T> _objList;
};

}  // namespace QuorCommon
