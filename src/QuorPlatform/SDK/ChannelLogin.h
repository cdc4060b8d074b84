#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <utility>

#include "Host/Engine/Scheduler.h"
#include "Host/Engine/Task.h"
#include "Host/Engine/TaskContext.h"
#include "Host/System/Errors.h"

namespace QuorPlatform {

/// One login of the game, from the moment that it begins. Logins are counted for the whole game, whatever adapter
/// runs them: once a newer one has begun, this one is overtaken. The newest decides, and the older one ends with a
/// `Host::CancelledError` at its next step.
///
/// Code runs for the login that started it: a login goes with the tasks that run for it (`Host::TaskContext`), so
/// what a login starts, awaits or calls, at any depth and after any wait, finds that very login in `Current`. An
/// adapter's `Login` or a login path that such code calls continues it, and only code that runs for no login begins
/// one. Copies are cheap and stand for the same login; a default one is no login and is never overtaken.
class ChannelLogin {
public:
    ChannelLogin() = default;

    /// Begins a login, which overtakes every older one. Run what works for it through `Run`.
    static ChannelLogin Begin();

    /// The login that the running code runs for, or no login.
    static ChannelLogin Current();

    /// Calls `path` with the login that the running code runs for, or with a new one, and runs it for that login: how
    /// an adapter's `Login` or a login path that the game may call itself begins.
    template <std::invocable<ChannelLogin> Path>
    static decltype(auto) Continue(Path&& path) {
        const ChannelLogin login = CurrentOrBegin();
        return login.Run([&] { return std::forward<Path>(path)(login); });
    }

    /// Calls `start` for this login: the tasks that begin during the call run for it, after every wait. A default
    /// login runs them for no login.
    template <std::invocable Start>
    decltype(auto) Run(Start&& start) const {
        return Host::TaskContext::Run(_number, std::forward<Start>(start));
    }

    bool IsOvertaken() const;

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

    friend bool operator==(ChannelLogin, ChannelLogin) = default;

private:
    explicit ChannelLogin(std::uint64_t number) : _number(number) {}

    static ChannelLogin CurrentOrBegin();

    std::uint64_t _number = 0;
};

/// What `ChannelLogin::Wait` gives. It makes the inner awaiter in place, since a task's awaiter cannot move.
template <class Inner>
class ChannelLoginAwaiter {
public:
    template <class Make>
    ChannelLoginAwaiter(Make make, ChannelLogin login) : _inner(make()), _login(login) {}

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
