#include "Host/System/Threads.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>

// Every system that we build for has `_Unwind_Backtrace`, but Boost takes that on trust only from glibc.
#define BOOST_STACKTRACE_GNU_SOURCE_NOT_REQUIRED
#include <boost/stacktrace/stacktrace.hpp>

namespace Host {

std::int32_t ManagedThreadId() {
    static std::atomic<std::int32_t> count = 0;
    thread_local const std::int32_t id = ++count;
    return id;
}

std::int64_t NativeThreadId() {
#if defined(__linux__)  // Android too.
    return gettid();
#elif defined(__APPLE__)
    std::uint64_t id = 0;
    pthread_threadid_np(nullptr, &id);
    return static_cast<std::int64_t>(id);
#else
    return ManagedThreadId();
#endif
}

std::string CurrentCallStack() {
    return boost::stacktrace::to_string(boost::stacktrace::stacktrace());
}

}  // namespace Host
