#pragma once

#include <cstdint>
#include <memory>

#include "Host/Engine/Engine.h"
#include "Host/Engine/SynchronizationContext.h"
#include "Host/System/Callback.h"

namespace QuorCommon {

/// The way back to the main thread, whose context is captured as the engine starts. Any thread may use it.
class MainThreadSynchronizer {
public:
    static std::int32_t MainThreadId();
    static std::shared_ptr<Host::SynchronizationContext> MainSynchronizationContext();

    /// Runs the action at once when the captured context is the caller's, and else posts it there without waiting.
    /// What is posted to an engine that has ended never runs.
    static void Dispatch(Host::Callback<void()> action);

private:
    static void Install();

    static const Host::RunOnLoad _installation;
};

}  // namespace QuorCommon
