#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "Host/Engine/Task.h"
#include "Host/System/Errors.h"
#include "QuorPlatform/HostTypes.h"

namespace QuorPlatform {

/// A call into the Android side or an SDK, whose answer comes later. A starter makes it at once and does not keep it.
using HostAction = std::function<void()>;

/// Where the newest operation of one kind waits for its answer.
///
/// Waiters resume inside these calls and may destroy the owner, so ending a task is the last use of a member.
template <class T>
class PendingResult {
public:
    /// Runs the action and gives the task that the next answer ends, even one that comes during the action.
    /// An older wait is cancelled: it is not known to have failed, and its caller must not try again.
    Task<T> Start(const HostAction& action) {
        const auto source = std::make_shared<Host::TaskSource<T>>();
        const auto replaced = std::exchange(_source, source);
        try {
            action();
        } catch (...) {
            if (_source == source) {
                _source = nullptr;
            }
            source->SetFailure(std::current_exception());
        }
        if (replaced) {
            replaced->SetFailure(
                std::make_exception_ptr(Host::CancelledError("A newer operation of the same kind replaced this one")));
        }
        return source->GetTask();
    }

    /// Ends the waiting operation with what `step` gives or raises. When none waits, `step` does not run.
    void Answer(std::invocable auto step) {
        const auto source = std::exchange(_source, nullptr);
        if (!source) {
            return;
        }
        try {
            source->SetResult(step());
        } catch (...) {
            source->SetFailure(std::current_exception());
        }
    }

private:
    std::shared_ptr<Host::TaskSource<T>> _source;
};

}  // namespace QuorPlatform
