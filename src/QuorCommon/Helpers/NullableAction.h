#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

namespace QuorCommon {

/// A callback with an identity, so that it can be removed from an event again. Its copies are equal to it; two that
/// were made from the same lambda are not.
template <class... Args>
class Action {
public:
    using Function = std::function<void(Args...)>;

    Action() = default;
    Action(std::nullptr_t) {}

    /// An empty `std::function` gives an absent action.
    template <class Callable>
        requires(!std::same_as<Callable, Action> && std::invocable<Callable&, Args...>)
    Action(Callable callable) {
        if (Function function = std::move(callable)) {
            _function = std::make_shared<const Function>(std::move(function));
        }
    }

    explicit operator bool() const { return _function != nullptr; }

    /// Does nothing when absent. The callback may replace or destroy the action through which it runs.
    void operator()(Args... args) const {
        if (const auto running = _function) {
            (*running)(std::forward<Args>(args)...);
        }
    }

    friend bool operator==(const Action&, const Action&) = default;

private:
    std::shared_ptr<const Function> _function;
};

/// The one event type: any number of actions, run in the order in which they were added.
///
///     _handler = updater.OnChanged.Add([this](float value) { Show(value); });
///     updater.OnChanged.Remove(_handler);
///
/// An action may change or destroy the event while it runs. One that is added then waits for the next `Invoke`, and
/// one that is removed then no longer runs, so a subscriber is safe to go as soon as it has removed itself.
template <class... Args>
class NullableAction {
public:
    using Handler = Action<Args...>;

    /// Whether there is anything to run.
    explicit operator bool() const { return !_actions.empty(); }

    /// An exception from an action reaches the caller, and the later ones do not run.
    void Invoke(Args... args) const {
        const boost::container::small_vector<std::weak_ptr<const Handler>, 4> due(_actions.begin(), _actions.end());
        for (const auto& entry : due) {
            if (const auto action = entry.lock()) {
                (*action)(args...);
            }
        }
    }

    /// Gives the action back, for `Remove`. An absent one is ignored.
    Handler Add(Handler other) {
        if (other) {
            _actions.push_back(std::make_shared<const Handler>(other));
        }
        return other;
    }

    /// Removes the action's last occurrence, if it has one.
    void Remove(const Handler& other) {
        const auto last = std::find_if(_actions.rbegin(), _actions.rend(), [&](auto& held) { return *held == other; });
        if (last != _actions.rend()) {
            const auto removed = std::move(*last);  // What it captured goes only once the list is whole again.
            _actions.erase(std::prev(last.base()));
        }
    }

    /// Replaces all actions by this one, or by none.
    void Set(Handler other) {
        const auto replaced = std::exchange(_actions, {});
        Add(std::move(other));
    }

    NullableAction& operator+=(Handler other) {
        Add(std::move(other));
        return *this;
    }

    NullableAction& operator-=(const Handler& other) {
        Remove(other);
        return *this;
    }

private:
    std::vector<std::shared_ptr<const Handler>> _actions;
};

}  // namespace QuorCommon
