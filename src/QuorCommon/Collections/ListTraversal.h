#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace QuorCommon {

/// An endless cyclic cursor over a list that the caller may go on changing.
template <class T>
class ListTraversal {
public:
    explicit ListTraversal(std::shared_ptr<const std::vector<T>> list) : _list(std::move(list)) {}

    /// An absent or empty list gives the default value. One that has shrunk below the cursor begins again.
    T Next() {
        if (!_list || _list->empty()) {
            return T();
        }
        const std::size_t current = _index < _list->size() ? _index : 0;
        _index = (current + 1) % _list->size();
        return (*_list)[current];
    }

private:
    std::size_t _index = 0;
    std::shared_ptr<const std::vector<T>> _list;
};

}  // namespace QuorCommon
