#include "Host/Engine/SynchronizationContext.h"

#include <utility>

#include "Host/Engine/Log.h"

namespace Host {
namespace {

thread_local std::shared_ptr<SynchronizationContext> currentContext;

}  // namespace

std::shared_ptr<SynchronizationContext> SynchronizationContext::Current() {
    return currentContext;
}

void SynchronizationContext::SetCurrent(std::shared_ptr<SynchronizationContext> context) {
    currentContext = std::move(context);
}

void WorkQueue::Post(Callback<void()> work) {
    const std::scoped_lock lock(_mutex);
    if (!_isClosed) {
        _posted.push_back(std::move(work));
        _hasWork = true;
    }
}

void WorkQueue::RunPosted() {
    // A frame that finds nothing takes no lock, and so never puts a posting thread to sleep.
    if (!_hasWork) {
        return;
    }
    std::unique_lock lock(_mutex);
    _hasWork = false;
    const auto batch = std::exchange(_posted, {});
    lock.unlock();
    for (const auto& work : batch) {
        Log::Guard(work);
    }
}

void WorkQueue::Close() {
    std::unique_lock lock(_mutex);
    _isClosed = true;
    const auto dropped = std::exchange(_posted, {});
    lock.unlock();  // What the work captured may post as it is released.
}

}  // namespace Host
