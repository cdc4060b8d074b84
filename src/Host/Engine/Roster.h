#pragma once

#include <cstddef>
#include <vector>

#include "Host/Engine/Object.h"

namespace Host {

/// Objects in the order in which they joined, any of which can leave in constant time: it leaves a gap, and the gaps
/// are closed when the list is next read. `Handle` is a `Ref` or a pointer. An object is on one roster at a time.
template <class Handle>
class Roster {
public:
    const std::vector<Handle>& Items() const {
        if (_gaps > 0) {
            CloseGaps();
        }
        return _items;
    }

    void Add(Handle item) {
        item->_rosterIndex = _items.size();
        _items.push_back(item);
    }

    /// Does nothing for an object that is not on this roster.
    void Remove(Handle item) {
        const std::size_t index = item->_rosterIndex;
        if (index >= _items.size() || _items[index] != item) {
            return;
        }
        if (index + 1 == _items.size()) {
            _items.pop_back();
        } else {
            _items[index] = nullptr;
            ++_gaps;
        }
        if (_gaps > _items.size() / 2) {
            CloseGaps();  // A roster that nobody reads must not grow for ever.
        }
    }

private:
    void CloseGaps() const {
        std::size_t count = 0;
        for (const Handle& item : _items) {
            if (item) {
                item->_rosterIndex = count;
                _items[count++] = item;
            }
        }
        _items.resize(count);
        _gaps = 0;
    }

    mutable std::vector<Handle> _items;
    mutable std::size_t _gaps = 0;
};

}  // namespace Host
