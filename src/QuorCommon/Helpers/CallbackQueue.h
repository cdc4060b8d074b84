#pragma once

#include <queue>
#include <utility>

#include "Host/System/Callback.h"

namespace QuorCommon {

/// Callbacks that wait their turn.
class CallbackQueue {
public:
    void Enqueue(Host::Callback<void()> callback) { _queue.push(std::move(callback)); }

    /// Runs the oldest callback, if there is one.
    void Trigger() {
        if (_queue.empty()) {
            return;
        }
        const auto callback = std::move(_queue.front());
        _queue.pop();
        callback.CallIfSet();
    }

private:
    std::queue<Host::Callback<void()>> _queue;
};

}  // namespace QuorCommon
