#include "QuorCommon/Threading/MainThreadSynchronizer.h"

#include <mutex>

#include "Host/System/Errors.h"
#include "Host/System/Threads.h"

namespace QuorCommon {
namespace {

/// Locked, because a thread of the game may outlive one engine and dispatch while the next one starts.
struct Capture {
    std::mutex Mutex;
    std::int32_t ThreadId = 0;
    std::shared_ptr<Host::SynchronizationContext> Context;
};

/// Never destroyed, so that other threads may dispatch to the very end.
Capture& TheCapture() {
    static Capture& capture = *new Capture;
    return capture;
}

}  // namespace

const Host::RunOnLoad MainThreadSynchronizer::_installation(Install);

void MainThreadSynchronizer::Install() {
    const std::scoped_lock lock(TheCapture().Mutex);
    TheCapture().ThreadId = Host::ManagedThreadId();
    TheCapture().Context = Host::SynchronizationContext::Current();
}

std::int32_t MainThreadSynchronizer::MainThreadId() {
    const std::scoped_lock lock(TheCapture().Mutex);
    return TheCapture().ThreadId;
}

std::shared_ptr<Host::SynchronizationContext> MainThreadSynchronizer::MainSynchronizationContext() {
    const std::scoped_lock lock(TheCapture().Mutex);
    return TheCapture().Context;
}

void MainThreadSynchronizer::Dispatch(Host::Callback<void()> action) {
    const auto context = MainSynchronizationContext();
    Host::Require(context, "The main thread's context");
    Host::Require(action, "The action to dispatch");
    if (context == Host::SynchronizationContext::Current()) {
        action();
    } else {
        context->Post(std::move(action));
    }
}

}  // namespace QuorCommon
