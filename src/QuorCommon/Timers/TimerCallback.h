#pragma once

#include <forward_list>
#include <functional>
#include <utility>

#include "Host/System/ScopeExit.h"

namespace QuorCommon {

/// One of a timer's callbacks. It may be replaced while it runs, and yet a call neither copies it nor counts references
/// to it, which the pass over thousands of timers would feel. The holder must outlive the call.
template <class... Args>
class TimerCallback {
public:
    using Function = std::function<void(Args...)>;

    void Set(Function function) {
        if (_depth > 0) {
            _replacements.push_front(std::move(function));
        } else {
            _function.swap(function);
        }
    }

    /// Does nothing when it is not set.
    void operator()(Args... args) {
        const Function& current = _replacements.empty() ? _function : _replacements.front();
        if (!current) {
            return;
        }
        ++_depth;
        const Host::ScopeExit leave([this] {
            if (--_depth == 0 && !_replacements.empty()) [[unlikely]] {
                Settle();
            }
        });
        current(args...);
    }

private:
    void Settle() { _function.swap(std::exchange(_replacements, {}).front()); }

    Function _function;
    std::forward_list<Function> _replacements;  ///< What was set during the running call, the latest first.
    int _depth = 0;
};

}  // namespace QuorCommon
