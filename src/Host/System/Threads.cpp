#include "Host/System/Threads.h"

#include <unistd.h>

#include <atomic>

#include <boost/stacktrace/stacktrace.hpp>

namespace Host {

std::int32_t ManagedThreadId() {
    static std::atomic<std::int32_t> count = 0;
    thread_local const std::int32_t id = ++count;
    return id;
}

std::int64_t NativeThreadId() {
    return gettid();
}

std::string CurrentCallStack() {
    return boost::stacktrace::to_string(boost::stacktrace::stacktrace());
}

}  // namespace Host
