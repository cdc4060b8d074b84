#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

#include "Host/Engine/Scheduler.h"
#include "Host/Engine/Task.h"
#include "Host/System/Errors.h"

namespace QuorPlatform {

/// One login of a channel, from the moment that it begins. Once a newer login of the same channel has begun, this one
/// is overtaken: the newest decides, and the older one ends with a `Host::CancelledError` at its next step.
///
/// A login passes this value down to everything that waits on its behalf. Copies are cheap and stand for the same
/// login; a default one is no login and is never overtaken.
class ChannelLogin {
public:
    ChannelLogin() = default;

    /// Begins a login of the channel that owns `latest`, which counts the channel's logins.
    static ChannelLogin Begin(const std::shared_ptr<std::uint64_t>& latest) { return {latest, ++*latest}; }

    bool IsOvertaken() const { return _latest && *_latest != _number; }

    /// Raises the `Host::CancelledError` of an overtaken login.
    void RequireNewest() const {
        if (IsOvertaken()) {
            throw Host::CancelledError("A newer login replaced this one");
        }
    }

    /// `co_await login.Wait(task)` is `co_await task`, but raises when the login has been overtaken by then. What the
    /// task gave or raised is then of no more use, and the task is not stopped: it runs to its own end. A frame wait
    /// such as `Host::WaitUntil` is taken as well.
    template <class T>
    auto Wait(const Host::Task<T>& task) const;

    template <std::derived_from<Host::FrameWait> Frames>
    auto Wait(Frames&& wait) const;

private:
    ChannelLogin(std::shared_ptr<const std::uint64_t> latest, std::uint64_t number)
        : _latest(std::move(latest)), _number(number) {}

    std::shared_ptr<const std::uint64_t> _latest;
    std::uint64_t _number = 0;
};

/// What `ChannelLogin::Wait` gives. It makes the inner awaiter in place, since a task's awaiter cannot move.
template <class Inner>
class ChannelLoginAwaiter {
public:
    template <class Make>
    ChannelLoginAwaiter(Make make, ChannelLogin login) : _inner(make()), _login(std::move(login)) {}

    bool await_ready() { return _inner.await_ready(); }

    void await_suspend(std::coroutine_handle<> waiter) { _inner.await_suspend(waiter); }

    decltype(auto) await_resume() {
        if (_login.IsOvertaken()) {
            try {
                _inner.await_resume();
            } catch (...) {  // What the overtaken login would have got is not wanted.
            }
            _login.RequireNewest();
        }
        return _inner.await_resume();
    }

private:
    Inner _inner;
    ChannelLogin _login;
};

template <class T>
auto ChannelLogin::Wait(const Host::Task<T>& task) const {
    return ChannelLoginAwaiter<Host::Detail::Awaiter<T>>([&] { return task.operator co_await(); }, *this);
}

template <std::derived_from<Host::FrameWait> Frames>
auto ChannelLogin::Wait(Frames&& wait) const {
    return ChannelLoginAwaiter<Frames&>([&]() -> Frames& { return wait; }, *this);
}

}  // namespace QuorPlatform
