#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

#include "Host/System/Errors.h"

namespace QuorCommon {

/// An array list whose storage is public. A `size` that does not fit the buffer raises a `RangeError` when it is used.
template <class T>
class BetterList {
public:
    /// Empty until the first addition. Its whole length can be indexed, also beyond `size`.
    std::vector<T> buffer;
    std::int32_t size = 0;

    decltype(auto) operator[](int index) { return Host::At(buffer, index); }
    decltype(auto) operator[](int index) const { return Host::At(buffer, index); }

    auto begin() { return buffer.begin(); }
    auto end() { return buffer.begin() + CheckedSize(); }
    auto begin() const { return buffer.begin(); }
    auto end() const { return buffer.begin() + CheckedSize(); }

    void Add(T item) {
        if (CheckedSize() == std::ssize(buffer)) {
            AllocateMore();
        }
        buffer[size++] = std::move(item);
    }

    /// An index at which there is no item appends.
    void Insert(int index, T item) {
        Add(std::move(item));
        if (HasItemAt(index)) {
            std::rotate(begin() + index, end() - 1, end());
        }
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when the item is not there.
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found != end() ? static_cast<int>(found - begin()) : -1;
    }

    /// Removes the first equal item, and gives whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    /// An index at which there is no item does nothing.
    void RemoveAt(int index) {
        if (HasItemAt(index)) {
            std::move(begin() + index + 1, end(), begin() + index);
            buffer[--size] = T();
        }
    }

    /// Takes the last item out. An empty list gives the default value.
    T Pop() {
        if (CheckedSize() == 0) {
            return T();
        }
        T item = std::move(buffer[--size]);
        buffer[size] = T();
        return item;
    }

    /// Keeps the buffer, with what it holds.
    void Clear() { size = 0; }

    void Release() {
        size = 0;
        Trim();
    }

    /// The list's own buffer, cut to the items in use.
    std::vector<T>& ToArray() {
        Trim();
        return buffer;
    }

    /// A stable exchange sort, quick on a list that is nearly sorted. Two neighbours change places when the comparer
    /// answers more than 0 for them.
    template <std::invocable<const T&, const T&> Comparer>
    void Sort(Comparer comparer) {
        int start = 0;
        for (bool hasSwapped = true; hasSwapped;) {
            hasSwapped = false;
            for (int i = start; i + 1 < CheckedSize(); ++i) {
                if (comparer(buffer[i], buffer[i + 1]) > 0) {
                    std::iter_swap(begin() + i, begin() + i + 1);
                    hasSwapped = true;
                } else if (!hasSwapped) {
                    start = std::max(i - 1, 0);
                }
            }
        }
    }

private:
    static constexpr std::size_t FirstLength = 32;

    int CheckedSize() const {
        if (size < 0 || size > std::ssize(buffer)) {
            Host::ThrowBadIndex(size, buffer.size());
        }
        return size;
    }

    bool HasItemAt(int index) const { return index >= 0 && index < CheckedSize(); }
    void AllocateMore() { buffer.resize(std::max(2 * buffer.size(), FirstLength)); }

    void Trim() {
        buffer.resize(CheckedSize());
        buffer.shrink_to_fit();
    }
};

}  // namespace QuorCommon
