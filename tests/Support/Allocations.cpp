/*
 * Counts allocations per thread and measures the heap in one of two ways, chosen at compile time.
 * Under a sanitizer the numbers come from its hook and its own total; otherwise operator new is
 * replaced to count, and mallinfo2 gives the total.
 */
#include "Support/Allocations.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;

}  // namespace

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// The sanitizer owns the heap and calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocationCount;
}

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t Support::HeapInUse() {
    return __sanitizer_get_current_allocated_bytes();
}

#else

std::size_t Support::HeapInUse() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps separately are counted only in hblkhd.
    return heap.uordblks + heap.hblkhd;
}

void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc(0) may return null, which would be mistaken for a lack of memory.
    void* memory = std::malloc(size != 0 ? size : 1);
    return memory != nullptr ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

#endif

namespace Support {

std::size_t CountAllocations(const std::function<void()>& action) {
    const std::size_t before = allocationCount;
    action();
    return allocationCount - before;
}

}  // namespace Support
