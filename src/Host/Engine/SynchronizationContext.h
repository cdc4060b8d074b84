#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "Host/System/Callback.h"

namespace Host {

/// The way to get work run on one particular thread.
class SynchronizationContext {
public:
    virtual ~SynchronizationContext() = default;

    /// Any thread may call it. It never waits for the work.
    virtual void Post(Callback<void()> work) = 0;

    /// The context of the calling thread, or null. An engine installs its work queue on the main thread.
    static std::shared_ptr<SynchronizationContext> Current();
    static void SetCurrent(std::shared_ptr<SynchronizationContext> context);
};

/// A context whose owner runs the posted work, in posting order.
class WorkQueue final : public SynchronizationContext {
public:
    void Post(Callback<void()> work) override;

    /// Runs what was posted before this call. An exception is logged and the rest still runs.
    void RunPosted();

    /// Drops what is waiting and all that is posted from now on.
    void Close();

private:
    std::mutex _mutex;
    std::vector<Callback<void()>> _posted;
    std::atomic<bool> _hasWork = false;
    bool _isClosed = false;
};

}  // namespace Host
