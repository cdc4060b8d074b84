#pragma once

#include <functional>
#include <queue>
#include <utility>

namespace QuorCommon {

/// Callbacks that wait their turn.
class CallbackQueue {
public:
    void Enqueue(std::function<void()> callback) { _queue.push(std::move(callback)); }

    /// Runs the oldest callback, if there is one.
    void Trigger() {
        if (_queue.empty()) {
            return;
        }
        const auto callback = std::move(_queue.front());
        _queue.pop();
        if (callback) {
            callback();
        }
    }

private:
    std::queue<std::function<void()>> _queue;
};

}  // namespace QuorCommon
