#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Host/System/Errors.h"

namespace Host {

template <class Signature>
class Callback;

namespace Detail {

/// The kinds of callable that can be empty.
template <class F>
constexpr bool MayBeEmpty = std::is_pointer_v<F> || std::is_member_pointer_v<F>;
template <class Signature>
constexpr bool MayBeEmpty<std::function<Signature>> = true;
template <class Signature>
constexpr bool MayBeEmpty<Callback<Signature>> = true;

/// A result whose work goes on after the call that gave it: a `Task`.
template <class Result>
concept OutlastsTheCall = requires(const Result& task, std::shared_ptr<const void> object) { task.KeepAlive(object); };

/// Calls without holding on to the object, for a holder that keeps the callback set and unchanged through the call.
struct Uncounted {
    template <class Signature, class... Args>
    static decltype(auto) Call(const Callback<Signature>& callback, Args&&... args) {
        return callback._target->Call(callback._target, std::forward<Args>(args)...);
    }
};

}  // namespace Detail

/// The one way to hold a game's callback or hook. Any callable can be assigned to it.
///
/// A call runs the very object that was assigned, so a `mutable` lambda keeps its state, and it allocates nothing. That
/// object lives until the call has ended, even when it replaces this callback or destroys its owner. When it gives a
/// task it lives until that has ended too, so it may be a capturing coroutine, also where the signature gives nothing.
///
/// Copies share the object and are equal; two callbacks that were made from the same lambda are not.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Callback&) = default;
    Callback(Callback&&) noexcept = default;

    /// An empty `std::function` or a null pointer gives an unset callback.
    template <class F>
        requires(!std::same_as<F, Callback> && std::is_invocable_r_v<Result, F&, Args...>)
    Callback(F callable) {
        if constexpr (Detail::MayBeEmpty<F>) {
            if (!callable) {
                return;
            }
        }
        _target = std::make_shared<TargetOf<F>>(std::move(callable));
    }

    /// The old object goes last, since what it captured may use or destroy this callback as it is released.
    Callback& operator=(Callback other) noexcept {
        _target.swap(other._target);
        return *this;
    }

    explicit operator bool() const { return _target != nullptr; }

    /// Raises an `InvalidOperationError` when it is not set. `Require(hook, name)(...)` says which one.
    Result operator()(Args... args) const {
        const auto running = Require(_target, "The callback");
        return running->Call(running, std::forward<Args>(args)...);
    }

    void CallIfSet(Args... args) const {
        if (const auto running = _target) {
            running->Call(running, std::forward<Args>(args)...);
        }
    }

    friend bool operator==(const Callback&, const Callback&) = default;

private:
    friend struct Detail::Uncounted;

    struct Target {
        virtual ~Target() = default;
        virtual Result Call(const std::shared_ptr<Target>& self, Args&&... args) = 0;
    };

    template <class F>
    struct TargetOf final : Target {
        explicit TargetOf(F&& callable) : Callable(std::move(callable)) {}

        Result Call([[maybe_unused]] const std::shared_ptr<Target>& self, Args&&... args) override {
            if constexpr (Detail::OutlastsTheCall<std::invoke_result_t<F&, Args...>>) {
                auto task = std::invoke(Callable, std::forward<Args>(args)...);
                task.KeepAlive(self);
                return static_cast<Result>(std::move(task));
            } else {
                return static_cast<Result>(std::invoke(Callable, std::forward<Args>(args)...));
            }
        }

        F Callable;
    };

    std::shared_ptr<Target> _target;
};

}  // namespace Host
