#pragma once

#include <cstddef>
#include <functional>

namespace Support {

/// How often the calling thread takes memory from the heap during the action.
std::size_t CountAllocations(const std::function<void()>& action);

/// The bytes that the whole process holds on the heap.
std::size_t HeapInUse();

}  // namespace Support
