#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "QuorCommon/Helpers/Lifetime.h"
#include "QuorCommon/Helpers/NullableAction.h"
#include "QuorCommon/HostTypes.h"
#include "QuorCommon/StateMachine/State.h"

namespace QuorCommon {

/// Changes between a fixed set of states, known by their names. Its owner calls `Update`.
///
/// A change runs the old state's `OnExit`, the new one's `OnEnter` and then the event; one that is asked for from any
/// of those runs nested inside it. A change to the current state does nothing. An unknown name raises an
/// `ArgumentError` and an index outside the list a `RangeError`. A state or a handler may even destroy the machine.
class StateMachine {
public:
    using StatePtr = std::shared_ptr<IState>;
    using StateList = std::vector<StatePtr>;

    bool EnableDebug;
    std::string Name;

    /// Gets the previous state, which is null in the first change, and the current one.
    NullableAction<StatePtr, StatePtr> OnStateChanged;

    explicit StateMachine(bool enableDebug = false, std::string name = "default");
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    ~StateMachine();

    /// The list stays shared with the caller. Two states of one name raise an `ArgumentError`. When a state's code
    /// gives the machine other states meanwhile, those stay, and no default state is entered.
    void Init(std::shared_ptr<const StateList> states);
    void Init(std::shared_ptr<const StateList> states, const std::string& defaultState,
              std::any defaultStateParam = {});

    /// Changes at once, and then drops any pending change.
    void ForceChangeState(const std::string& stateName, std::any param = {});

    /// Changes at once, and leaves a pending change in place.
    void ForceChangeStateByIndex(int index, std::any param = {});

    /// Changes at the beginning of the next `Update`. The last request wins.
    void PendingChangeState(std::string stateName, std::any param = {});

    void Update();

    /// Lets the current state exit. It stays current, and no event is raised.
    void Destroy();

    const StatePtr& CurrentState() const { return _currentState; }
    const StatePtr& PreviousState() const { return _previousState; }

    /// "null" when there is no such state.
    std::string CurrentStateName() const { return StateName(_currentState).value_or("null"); }
    std::string PreviousStateName() const { return StateName(_previousState).value_or("null"); }

    /// Null when there is none.
    StatePtr GetStateByName(const std::string& stateName) const;
    bool CheckCurrentState(int index) const;

    /// -1 when there is no current state.
    int GetCurrentStateIndex() const;

    // The same for the state that is named after the class `T`.

    template <class T>
    void Init(std::shared_ptr<const StateList> states, std::any defaultStateParam = {}) {
        Init(std::move(states), NameOf<T>(), std::move(defaultStateParam));
    }

    template <class T>
    void ForceChangeState(std::any param = {}) {
        ForceChangeState(NameOf<T>(), std::move(param));
    }

    template <class T>
    void PendingChangeState(std::any param = {}) {
        PendingChangeState(NameOf<T>(), std::move(param));
    }

    template <class T>
    std::shared_ptr<T> GetState() const {
        return std::dynamic_pointer_cast<T>(GetStateByName(NameOf<T>()));
    }

    // These two match a state whose class is exactly `T`.

    template <class T>
    bool CheckCurrentState() const {
        return IsExactly(_currentState.get(), typeid(T));
    }

    /// -1 when there is none.
    template <class T>
    int GetStateIndex() const {
        return IndexOf([](const StatePtr& state) { return IsExactly(state.get(), typeid(T)); });
    }

private:
    template <class T>
    static const std::string& NameOf() {
        // Never destroyed: an engine that is held in a global ends, and its objects change state, after the statics.
        static const auto* const name = new std::string(Host::TypeName(typeid(T)));
        return *name;
    }

    static bool IsExactly(const IState* state, const std::type_info& type) { return state && typeid(*state) == type; }

    /// The one way to name a state, or none. Its `ToString` is the game's code, which may give the machine other
    /// states or destroy it: the copy keeps the state alive, and the caller watches the machine.
    static Text StateName(StatePtr state) { return state ? Text(state->ToString()) : std::nullopt; }

    int IndexOf(const std::function<bool(const StatePtr&)>& test) const;

    /// Gives false when the machine did not survive, or a newer `Init` has taken over.
    bool TakeStates(std::shared_ptr<const StateList> states);

    /// Gives false when the machine did not survive the change.
    bool ChangeState(std::string stateName, const std::any& param);
    bool LogChange(const StatePtr& next, const Lifetime::Watch& watch) const;

    std::map<std::string, StatePtr> _stateDictionary;
    std::shared_ptr<const StateList> _stateList = std::make_shared<StateList>();
    Text _pendingStateChange;
    std::any _pendingStateParam;
    StatePtr _currentState;
    StatePtr _previousState;

    /// Every state that has been told of this machine, also by an earlier `Init`.
    std::vector<std::weak_ptr<IState>> _told;
    std::uint64_t _takings = 0;  ///< Counts the calls of `Init`.
    Lifetime _lifetime;
};

}  // namespace QuorCommon
