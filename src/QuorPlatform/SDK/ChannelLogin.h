#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "Host/Engine/Scheduler.h"
#include "Host/Engine/Task.h"
#include "Host/Engine/TaskContext.h"
#include "Host/System/Errors.h"
#include "QuorPlatform/Core/AccountInfo.h"

namespace QuorPlatform {

class ISDKChannel;
class ISDKUserApproach;
struct ChannelResult;

/// One login of the game, from the moment that it begins. Logins are counted for the whole game, whatever adapter
/// runs them: once a newer one has begun, this one is overtaken. The newest decides, and the older one ends with a
/// `Host::CancelledError` at its next step.
///
/// Code runs for the login that started it: a login goes with the tasks that run for it (`Host::TaskContext`), so
/// what a login starts, awaits or calls, at any depth and after any wait, finds that very login in `Current`.
///
/// Where a login is taken up is fixed by the signatures alone: every coroutine of an adapter or of an approach that
/// gives an account (`Task<std::shared_ptr<AccountInfo>>`), such as `Login()`, a login path or `RunLogin`, also one
/// that a game writes. Called by code that runs for a login, it continues that login, and when that has been
/// overtaken by then, its body does not run at all: it calls nothing and ends cancelled at once. Called by code that
/// runs for no login, such as the game's frame or a button, it begins one. Either way its body runs for that login,
/// and when the login has been overtaken by the time the body ends, what it gave or raised is not wanted: it ends
/// cancelled. So a game's own adapter or approach needs to know nothing of how logins are counted. An adapter's
/// `Init()` written as a coroutine runs for no login in the same way, whatever code calls it.
///
/// Copies are cheap and stand for the same login; a default one is no login and is never overtaken.
class ChannelLogin {
public:
    ChannelLogin() = default;

    /// Begins a login, which overtakes every older one. Run what works for it through `Run`.
    static ChannelLogin Begin();

    /// The login that the running code runs for, or no login.
    static ChannelLogin Current();

    /// The login that the running code runs for, or a new one when it runs for none: how a login is taken up.
    static ChannelLogin CurrentOrBegin();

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

namespace Detail {

/// Whose coroutines take a login up: adapters and approaches.
template <class T>
concept LoginOwner = std::derived_from<T, ISDKChannel> || std::derived_from<T, ISDKUserApproach>;

inline ChannelLogin NoLogin() {
    return {};
}

/// The promise of a coroutine whose body runs for the login that `TakeLogin` gives as it begins. See `ChannelLogin`.
/// For no login, nothing is ever overtaken.
template <class T, ChannelLogin (*TakeLogin)()>
class LoginPromise : public Host::Detail::PromiseBase<T> {
public:
    Host::Task<T> get_return_object() { return this->Begin(std::coroutine_handle<LoginPromise>::from_promise(*this)); }

    /// The body runs for the login from its first step on. An overtaken login does not let it begin.
    auto initial_suspend() noexcept {
        struct TakeUp {
            ChannelLogin Login;

            bool await_ready() const noexcept { return false; }

            // The body may end, and free this awaiter with its frame, before the call returns.
            void await_suspend(std::coroutine_handle<> body) const {
                const ChannelLogin login = Login;
                login.Run([body] { body.resume(); });
            }

            void await_resume() const { Login.RequireNewest(); }
        };
        return TakeUp{_login};
    }

    void return_value(T value) {
        _login.RequireNewest();
        this->_outcome->Value.emplace(std::move(value));
    }

    void unhandled_exception() {
        // What the overtaken login would have got is not wanted, whatever went wrong.
        try {
            _login.RequireNewest();
            throw;
        } catch (...) {
            this->_outcome->SetFailure(std::current_exception());
        }
    }

private:
    const ChannelLogin _login = TakeLogin();
};

}  // namespace Detail
}  // namespace QuorPlatform

/// A coroutine of an adapter or an approach that gives an account takes a login up. It is picked by its signature
/// alone, the object's type and the result, so that a game's own `Login()` takes its login up as ours do.
template <QuorPlatform::Detail::LoginOwner Owner, class... Arguments>
struct std::coroutine_traits<Host::Task<std::shared_ptr<QuorPlatform::AccountInfo>>, Owner&, Arguments...> {
    using promise_type = QuorPlatform::Detail::LoginPromise<std::shared_ptr<QuorPlatform::AccountInfo>,
                                                            &QuorPlatform::ChannelLogin::CurrentOrBegin>;
};

/// An adapter's `Init()`, written as a coroutine, runs for no login, whatever code calls it: an init readies the SDK
/// for every operation, so no newer login ends it.
template <std::derived_from<QuorPlatform::ISDKChannel> Owner>
struct std::coroutine_traits<Host::Task<QuorPlatform::ChannelResult>, Owner&> {
    using promise_type =
        QuorPlatform::Detail::LoginPromise<QuorPlatform::ChannelResult, &QuorPlatform::Detail::NoLogin>;
};
