#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "Host/System/Callback.h"
#include "Host/System/ScopeExit.h"

namespace QuorCommon {

/// A callback that gives nothing.
template <class... Args>
using Action = Host::Callback<void(Args...)>;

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

    NullableAction() = default;
    NullableAction(const NullableAction& other) : _actions(other._actions) {}
    NullableAction(NullableAction&& other) noexcept : _actions(other.TakeAll()) {}
    ~NullableAction() { TakeAll(); }

    NullableAction& operator=(NullableAction other) noexcept {
        const auto replaced = TakeAll();
        _actions = other.TakeAll();
        return *this;
    }

    /// Whether there is anything to run.
    explicit operator bool() const { return !_actions.empty(); }

    /// An exception from an action reaches the caller, and the later ones do not run.
    void Invoke(Args... args) const {
        Walk walk{.End = _actions.size(), .Outer = _innermostWalk};
        _innermostWalk = &walk;
        const Host::ScopeExit leave([&] {
            if (!walk.IsCutOff) {
                _innermostWalk = walk.Outer;
            }
        });
        while (!walk.IsCutOff && walk.Next < walk.End) {
            _actions[walk.Next++](args...);
        }
    }

    /// Gives the action back, for `Remove`. An absent one is ignored.
    Handler Add(Handler other) {
        if (other) {
            _actions.push_back(other);
        }
        return other;
    }

    /// Removes the action's last occurrence, if it has one. It takes only a `Handler`: a lambda or a `std::function`
    /// has no identity by which it could be found.
    void Remove(const std::same_as<Handler> auto& other) {
        const auto last = std::find(_actions.rbegin(), _actions.rend(), other);
        if (last == _actions.rend()) {
            return;
        }
        const auto position = static_cast<std::size_t>(_actions.rend() - last) - 1;
        for (Walk* walk = _innermostWalk; walk != nullptr; walk = walk->Outer) {
            walk->Next -= position < walk->Next ? 1 : 0;
            walk->End -= position < walk->End ? 1 : 0;
        }
        const Handler removed = std::move(*last);  // What it captured goes only once the list is whole again.
        _actions.erase(_actions.begin() + position);
    }

    void Remove(std::nullptr_t) {}

    /// Replaces all actions by this one, or by none.
    void Set(Handler other) {
        const auto replaced = TakeAll();
        Add(std::move(other));
    }

    NullableAction& operator+=(Handler other) {
        Add(std::move(other));
        return *this;
    }

    template <class Other>
        requires std::same_as<Other, Handler> || std::same_as<Other, std::nullptr_t>
    NullableAction& operator-=(const Other& other) {
        Remove(other);
        return *this;
    }

private:
    /// How far a running `Invoke` has come. It lives on that call's stack, and so outlives the event.
    struct Walk {
        std::size_t Next = 0;
        std::size_t End = 0;
        Walk* Outer = nullptr;
        bool IsCutOff = false;
    };

    /// Empties the event, and ends the running walks without their touching it again.
    std::vector<Handler> TakeAll() noexcept {
        for (Walk* walk = std::exchange(_innermostWalk, nullptr); walk != nullptr; walk = walk->Outer) {
            walk->IsCutOff = true;
        }
        return std::exchange(_actions, {});
    }

    std::vector<Handler> _actions;
    mutable Walk* _innermostWalk = nullptr;
};

}  // namespace QuorCommon
