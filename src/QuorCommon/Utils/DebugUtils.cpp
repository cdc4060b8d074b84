#include "QuorCommon/Utils/DebugUtils.h"

#include <chrono>

#include "Host/System/Threads.h"

namespace QuorCommon {

std::string DebugUtils::ThreadingInfo() {
    return Host::Format("Managed:{0}, Native:{1}", Host::ManagedThreadId(), Host::NativeThreadId());
}

std::int64_t DebugUtils::TimeMeasure(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace QuorCommon
