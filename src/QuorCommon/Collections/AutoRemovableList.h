#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Host/System/Callback.h"
#include "QuorCommon/Helpers/Lifetime.h"

namespace QuorCommon {

/// A list whose items expire. One that the owner removes directly expires without its callback.
template <class T>
class AutoRemovableList : public std::vector<T> {
public:
    void AddItem(T item, float time, Host::Callback<void()> callback = {}) {
        this->push_back(item);
        _itemList.push_back({.Item = std::move(item), .Time = time, .Callback = std::move(callback)});
    }

    /// For the owner to call once a frame. An item that a callback adds begins to age in the next call.
    /// A callback may also destroy the list, and then the later ones do not run.
    void Update(float deltaTime) {
        for (AutoRemovableItem& entry : _itemList) {
            entry.Time -= deltaTime;
            entry.HasExpired = !(entry.Time > 0);
        }
        const Lifetime::Watch watch(_lifetime);
        while (!watch.HasEnded() && ExpireOne()) {
        }
    }

    /// Runs no callback.
    void ClearItem() {
        this->clear();
        _itemList.clear();
    }

private:
    struct AutoRemovableItem {
        T Item;
        float Time;  ///< Seconds left.
        Host::Callback<void()> Callback;
        bool HasExpired = false;
    };

    /// Searches afresh each time, since a callback may change both lists.
    bool ExpireOne() {
        const auto expired = std::ranges::find_if(_itemList, &AutoRemovableItem::HasExpired);
        if (expired == _itemList.end()) {
            return false;
        }
        const AutoRemovableItem entry = std::move(*expired);
        _itemList.erase(expired);
        if (const auto item = std::find(this->begin(), this->end(), entry.Item); item != this->end()) {
            this->erase(item);
            entry.Callback.CallIfSet();
        }
        return true;
    }

    std::vector<AutoRemovableItem> _itemList;
    Lifetime _lifetime;
};

}  // namespace QuorCommon
