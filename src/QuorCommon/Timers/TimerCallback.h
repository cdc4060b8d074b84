#pragma once

#include <optional>
#include <utility>

#include "Host/System/Callback.h"
#include "Host/System/ScopeExit.h"

namespace QuorCommon {

/// Holds a callback that runs in every tick. A plain call counts a reference atomically, which makes the pass over
/// thousands of timers four times as slow. This keeps the running callback in its place instead, until it has returned.
/// The holder must outlive the call.
template <class... Args>
class TimerCallback {
public:
    using Callback = Host::Callback<void(Args...)>;

    explicit TimerCallback(Callback callback = {}) : _callback(std::move(callback)) {}

    void Set(Callback callback) {
        if (_isRunning) {
            _replacement = std::move(callback);
        } else {
            _callback = std::move(callback);
        }
    }

    void CallIfSet(Args... args) {
        if (_isRunning) [[unlikely]] {
            _replacement.value_or(_callback).CallIfSet(std::forward<Args>(args)...);
        } else if (_callback) {
            _isRunning = true;
            const Host::ScopeExit leave([this] {
                _isRunning = false;
                if (_replacement) [[unlikely]] {
                    _callback = *std::exchange(_replacement, std::nullopt);
                }
            });
            Host::Detail::Uncounted::Call(_callback, std::forward<Args>(args)...);
        }
    }

private:
    Callback _callback;
    std::optional<Callback> _replacement;  ///< What was set during the running call.
    bool _isRunning = false;
};

}  // namespace QuorCommon
