/*
 * Runs a machine of named states. Both `Init` forms go through `TakeStates`, which fills the
 * dictionary by name, and every change ends in `ChangeState`, either at once or from the next
 * `Update`. States, handlers and log listeners run arbitrary code that may destroy the machine, so
 * a method that goes on after such a call checks a `Lifetime::Watch` before it touches a member,
 * and passes the outcome up as a bool.
 */
#include "QuorCommon/StateMachine/StateMachine.h"

#include <algorithm>

#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"

namespace QuorCommon {

StateMachine::StateMachine(bool enableDebug, std::string name) : EnableDebug(enableDebug), Name(std::move(name)) {}

StateMachine::~StateMachine() {
    // The machine holds these states weakly, so some may be gone. One that has since been given to
    // another machine keeps that one.
    for (const auto& told : _told) {
        if (const StatePtr state = told.lock(); state && state->FSM() == this) {
            state->SetFSM(nullptr);
        }
    }
}

void StateMachine::Init(std::shared_ptr<const StateList> states) {
    TakeStates(std::move(states));
}

void StateMachine::Init(std::shared_ptr<const StateList> states, const std::string& defaultState,
                        std::any defaultStateParam) {
    // A copy, since the states' names are the game's code.
    std::string stateName = defaultState;
    if (TakeStates(std::move(states))) {
        ChangeState(std::move(stateName), defaultStateParam);
    }
}

bool StateMachine::TakeStates(std::shared_ptr<const StateList> states) {
    _stateList = Host::Require(states, "The list of states");
    _stateDictionary.clear();
    // Keeps the record from growing with dead states at each new `Init`.
    std::erase_if(_told, [](const auto& told) { return told.expired(); });
    // Marks this call. If it is number 1 and a state's `SetFSM` calls `Init` again, the count
    // becomes 2, and this call then sees 1 != 2 and stops.
    const std::uint64_t taking = ++_takings;
    const Lifetime::Watch watch(_lifetime);
    // By position, through this call's own hold on the list: a state's code may change the list, or give the machine
    // another, and then the newer one stays.
    for (std::size_t i = 0; i < states->size(); ++i) {
        const StatePtr state = Host::Require((*states)[i], "A state");
        // Recorded before it is named, so that it hears of the machine's end, however the naming ends.
        if (state->FSM() != this) {
            _told.push_back(state);
        }
        state->SetFSM(this);
        const std::string name = *StateName(state);
        // The watch is tested first, since `_takings` is gone with the machine.
        if (watch.HasEnded() || taking != _takings) {
            return false;
        }
        if (!_stateDictionary.emplace(name, state).second) {
            throw Host::ArgumentError("An item with the same key has already been added. Key: " + name);
        }
    }
    return true;
}

void StateMachine::ForceChangeState(const std::string& stateName, std::any param) {
    // The pending change is dropped last, so one requested by a state during this change goes too.
    // If the change throws, it stays.
    if (ChangeState(stateName, param)) {
        _pendingStateChange.reset();
    }
}

void StateMachine::ForceChangeStateByIndex(int index, std::any param) {
    const Lifetime::Watch watch(_lifetime);
    Text stateName = StateName(Host::At(*_stateList, index));
    if (!watch.HasEnded()) {
        ChangeState(std::move(stateName).value_or(""), param);
    }
}

void StateMachine::PendingChangeState(std::string stateName, std::any param) {
    _pendingStateChange = std::move(stateName);
    _pendingStateParam = std::move(param);
}

// A state is called through a copy of its pointer, since it may change the state or give the machine new ones.

void StateMachine::Update() {
    // Taken out before the change runs. If "B" is pending and its `OnEnter` requests "C", that
    // request survives and is served by the next `Update`. An unknown name is not tried again
    // either.
    const Text pending = std::exchange(_pendingStateChange, std::nullopt);
    if (pending && !ChangeState(*pending, std::exchange(_pendingStateParam, {}))) {
        return;
    }
    if (const StatePtr current = _currentState) {
        current->Update();
    }
}

void StateMachine::Destroy() {
    if (const StatePtr current = _currentState) {
        current->OnExit();
    }
}

bool StateMachine::ChangeState(std::string stateName, const std::any& param) {
    const Lifetime::Watch watch(_lifetime);
    const Text currentName = StateName(_currentState);
    if (watch.HasEnded()) {
        return false;
    }
    if (currentName == stateName) {
        return true;
    }
    // Looked up before anything exits, so an unknown name leaves the current state as it was.
    const StatePtr next = GetStateByName(stateName);
    if (!next) {
        throw Host::ArgumentError("fsm: Invalid state name " + stateName);
    }
    if (const StatePtr current = _currentState) {
        current->OnExit();
    }
    if (watch.HasEnded()) {
        return false;
    }
    // Swapped before `OnEnter`, so that a change requested there finds the new state as the
    // current one and exits it.
    _previousState = std::exchange(_currentState, next);
    if (EnableDebug && !LogChange(next, watch)) {
        return false;
    }
    next->OnEnter(param);
    if (!watch.HasEnded()) {
        // The fields are read only now: when A changes to B and B's `OnEnter` changes to C, the
        // inner and the outer event both carry B and C.
        OnStateChanged.Invoke(_previousState, _currentState);
    }
    return !watch.HasEnded();
}

bool StateMachine::LogChange(const StatePtr& next, const Lifetime::Watch& watch) const {
    // The names, and then the log's listeners, are the game's code.
    const Text previousName = StateName(_previousState);
    const Text nextName = watch.HasEnded() ? Text() : StateName(next);
    if (watch.HasEnded()) {
        return false;
    }
    Host::Log::Info(Host::Format("{0} Change state from {1} to {2}", Name, previousName, nextName));
    return !watch.HasEnded();
}

StateMachine::StatePtr StateMachine::GetStateByName(const std::string& stateName) const {
    const auto found = _stateDictionary.find(stateName);
    return found != _stateDictionary.end() ? found->second : nullptr;
}

bool StateMachine::CheckCurrentState(int index) const {
    // Compares the objects and not their names.
    return Host::At(*_stateList, index) == _currentState;
}

int StateMachine::GetCurrentStateIndex() const {
    // Also -1 when the current state is not in the latest list.
    return IndexOf([this](const StatePtr& state) { return state == _currentState; });
}

int StateMachine::IndexOf(const std::function<bool(const StatePtr&)>& test) const {
    const auto found = std::ranges::find_if(*_stateList, test);
    return found != _stateList->end() ? static_cast<int>(found - _stateList->begin()) : -1;
}

}  // namespace QuorCommon
