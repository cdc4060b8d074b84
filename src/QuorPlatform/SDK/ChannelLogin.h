#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <utility>

#include "Host/Engine/Scheduler.h"
#include "Host/Engine/Task.h"
#include "Host/System/Errors.h"

namespace QuorPlatform {

/// One login of the game, from the moment that it begins. Logins are counted for the whole game, whatever adapter
/// runs them: once a newer one has begun, this one is overtaken. The newest decides, and the older one ends with a
/// `Host::CancelledError` at its next step.
///
/// A login passes this value down to everything that waits on its behalf. Copies are cheap and stand for the same
/// login; a default one is no login and is never overtaken.
class ChannelLogin {
public:
    ChannelLogin() = default;

    /// Begins a login, which overtakes every older one.
    static ChannelLogin Begin();

    /// For an adapter's `Login`: the login that its caller lends it through `Lend`, or else a new one. So the
    /// manager's login and the adapter's are one, and a game that calls the adapter by itself begins a login.
    static ChannelLogin Borrow();

    /// Calls `start`, during which `Borrow` takes this login. Once `start` has returned, the loan is over.
    template <std::invocable Start>
    decltype(auto) Lend(Start&& start) const {
        const Loan loan(*this);
        return std::forward<Start>(start)();
    }

    /// The newest login, or no login before the first. Code that runs for a login that is not overtaken finds that
    /// very login here.
    static ChannelLogin Newest();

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

private:
    explicit ChannelLogin(std::uint64_t number) : _number(number) {}

    /// Puts back the loan that was there before, so that a manager's login begun inside `start` lends its own.
    class Loan {
    public:
        explicit Loan(ChannelLogin login);
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        ~Loan();

    private:
        std::uint64_t _before;
    };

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
