#pragma once

#include <any>
#include <string>
#include <typeinfo>
#include <utility>

#include "Host/System/Format.h"

namespace QuorCommon {

class StateMachine;

/// One mode of a `StateMachine`.
class IState {
public:
    virtual ~IState() = default;

    /// The machine that holds the state. It is null before that machine's `Init` and after its end.
    virtual StateMachine* FSM() const = 0;
    virtual void SetFSM(StateMachine* machine) = 0;

    virtual void OnEnter(const std::any& param) = 0;
    virtual void OnExit() = 0;
    virtual void Update() = 0;

    /// For the owner to call. The machine never does.
    virtual void FixedUpdate() = 0;

    /// The state's name.
    virtual std::string ToString() const = 0;
};

/// The base of concrete states, each named after its class. `T` is how it holds its owner: a pointer or a `Ref`.
template <class T>
class State : public IState {
public:
    explicit State(T owner) : _owner(std::move(owner)) {}

    StateMachine* FSM() const final { return _machine; }

    void SetFSM(StateMachine* machine) final {
        _machine = machine;
        _stateName = ClassName();
    }

    void OnEnter(const std::any&) override {}
    void OnExit() override {}
    void Update() override {}
    void FixedUpdate() override {}

    std::string ToString() const override { return _stateName.empty() ? ClassName() : _stateName; }

protected:
    const T& Owner() const { return _owner; }

private:
    /// Inside a base's constructor this is the base's name, so it is kept only once a machine takes the state.
    std::string ClassName() const { return Host::TypeName(typeid(*this)); }

    StateMachine* _machine = nullptr;
    T _owner;
    std::string _stateName;
};

}  // namespace QuorCommon
