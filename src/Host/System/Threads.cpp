#include "Host/System/Threads.h"

#include <unistd.h>

#include <atomic>

namespace Host {

std::int32_t ManagedThreadId() {
    static std::atomic<std::int32_t> count = 0;
    thread_local const std::int32_t id = ++count;
    return id;
}

std::int64_t NativeThreadId() {
    return gettid();
}

}  // namespace Host
