/*
 * Checks StateMachine by the trace that its states and its change handler leave, in order, in one
 * shared list. A change exits the old state, enters the new one and then tells the handlers; a
 * pending change waits for Update. The later tests let states, handlers and even the asking of a
 * state's name change the machine's states or destroy the machine in the middle of a call, and
 * check what is left afterwards.
 */
#include "QuorCommon/StateMachine/StateMachine.h"

#include <gmock/gmock.h>

#include "Host/System/Errors.h"
#include "Support/LogRecorder.h"

namespace QuorCommon {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct TracingState : State<Trace*> {
    using State::State;

    void OnEnter(const std::any& param) override {
        // A parameter has to hold a const char*, such as a string literal; with any other type the
        // cast throws std::bad_any_cast.
        Owner()->push_back("enter " + ToString() + (param.has_value() ? std::any_cast<const char*>(param) : ""));
    }
    void OnExit() override { Owner()->push_back("exit " + ToString()); }
    void Update() override { Owner()->push_back("update " + ToString()); }
};

struct Idle : TracingState {
    using TracingState::TracingState;
};

// Derives from Idle so that the tests can tell an exact type from a base: with Walk current,
// CheckCurrentState<Idle>() must be false, and the index of Idle is 1 although Walk stands at 0.
struct Walk : Idle {
    using Idle::Idle;
};

/// Leaves as soon as it is entered.
struct Trip : TracingState {
    using TracingState::TracingState;
    void OnEnter(const std::any&) override { FSM()->ForceChangeState<Walk>(); }
};

class StateMachineTest : public testing::Test {
protected:
    StateMachineTest() {
        machine.OnStateChanged += [this](const auto& previous, const auto& current) {
            trace.push_back(Host::Format("{0}>{1}", previous, current));
        };
    }

    Trace Taken() { return std::exchange(trace, {}); }

    Support::LogRecorder log;
    Trace trace;
    std::shared_ptr<StateMachine::StateList> states = std::make_shared<StateMachine::StateList>(StateMachine::StateList{
        std::make_shared<Walk>(&trace), std::make_shared<Idle>(&trace), std::make_shared<Trip>(&trace)});
    // Declared last and therefore destroyed first, while the states and the trace that they write
    // to still exist. The flag turns on the log of changes.
    StateMachine machine{true, "Hero"};
};

TEST_F(StateMachineTest, AChangeExitsThenEntersThenTells) {
    machine.Init<Idle>(states, "!");
    // Idle is already the current state, so this neither exits nor enters it, and the trace shows
    // nothing for it.
    machine.ForceChangeState("Idle");
    machine.ForceChangeState<Walk>();
    machine.Destroy();
    EXPECT_THAT(trace, ElementsAre("enter Idle!", ">Idle", "exit Idle", "enter Walk", "Idle>Walk", "exit Walk"));
    EXPECT_THAT(log.Infos(), ElementsAre("Hero Change state from  to Idle", "Hero Change state from Idle to Walk"));

    EXPECT_EQ(machine.PreviousStateName(), "Idle");
    EXPECT_EQ(machine.GetState<Walk>(), machine.CurrentState());
    EXPECT_TRUE(machine.CheckCurrentState<Walk>() && machine.CheckCurrentState(0));
    EXPECT_FALSE(machine.CheckCurrentState<Idle>() || machine.CheckCurrentState(1));
    EXPECT_EQ(machine.GetStateIndex<Idle>(), 1);
    EXPECT_EQ(machine.GetStateIndex<TracingState>(), -1);
    // The machine shares the list with the test and looks the index up anew, so the swap moves
    // Walk from 0 to 2.
    std::swap(states->front(), states->back());
    EXPECT_EQ(machine.GetCurrentStateIndex(), 2);
}

TEST_F(StateMachineTest, TheLastPendingChangeRunsUnlessOneIsForcedByName) {
    machine.Init(states);
    // Replaced by the next request before any Update, so the unknown name is never looked up. Init
    // was given no default state and entered none, which is why the change by index starts from an
    // empty name.
    machine.PendingChangeState("Nowhere");
    machine.PendingChangeState<Walk>("!");
    machine.ForceChangeStateByIndex(1);
    EXPECT_THAT(Taken(), ElementsAre("enter Idle", ">Idle"));
    machine.Update();
    EXPECT_THAT(Taken(), ElementsAre("exit Idle", "enter Walk!", "Idle>Walk", "update Walk"));

    machine.PendingChangeState<Idle>();
    // Walk is current already, so nothing is entered, but forcing it by type still drops the
    // pending change to Idle. The change by index above left the pending one in place.
    machine.ForceChangeState<Walk>();
    machine.Update();
    EXPECT_THAT(Taken(), ElementsAre("update Walk"));
}

TEST_F(StateMachineTest, AChangeFromInsideAChangeRunsNested) {
    // Trip forces Walk from its own OnEnter. The inner change runs to its end first, and the outer
    // one then tells its handlers too, by which time the names are the same: hence "Trip>Walk"
    // twice.
    machine.Init(states, "Trip");
    EXPECT_THAT(trace, ElementsAre("exit Trip", "enter Walk", "Trip>Walk", "Trip>Walk"));
}

TEST_F(StateMachineTest, AStateOrAHandlerMayDestroyTheMachine) {
    struct Dead : State<std::unique_ptr<StateMachine>*> {
        using State::State;
        void OnEnter(const std::any&) override { Owner()->reset(); }
    };
    auto mortal = std::make_unique<StateMachine>();
    states->push_back(std::make_shared<Dead>(&mortal));
    mortal->Init(states);
    mortal->PendingChangeState<Dead>();
    // The machine is destroyed by the state that it is entering, so nothing after OnEnter may
    // touch its members. The list held by the fixture keeps that state alive.
    mortal->Update();
    EXPECT_FALSE(mortal);

    mortal = std::make_unique<StateMachine>();
    mortal->Init(states);
    mortal->OnStateChanged += [&](auto, auto) { mortal.reset(); };
    mortal->ForceChangeState<Idle>();
    EXPECT_FALSE(mortal);
}

/// A state of the game's own, which runs the game's code the next time that it is asked for its name.
struct Named final : IState {
    explicit Named(std::string name) : Name(std::move(name)) {}

    StateMachine* FSM() const override { return Machine; }
    void SetFSM(StateMachine* machine) override { Machine = machine; }
    void OnEnter(const std::any&) override {}
    void OnExit() override {}
    void Update() override {}
    void FixedUpdate() override {}
    std::string ToString() const override {
        if (OnNamed) {
            // Cleared before the call, so that a hook which asks for the name again does not start
            // over. Name is read afterwards, so whoever asks must keep this state alive even if
            // the hook makes the machine drop it.
            std::exchange(OnNamed, nullptr)();
        }
        return Name;
    }

    std::string Name;
    StateMachine* Machine = nullptr;
    mutable std::function<void()> OnNamed;
};

/// Held by nobody but the machine that is given it, so that the machine lets go of them.
std::shared_ptr<StateMachine::StateList> NamedStates(const std::shared_ptr<Named>& first) {
    return std::make_shared<StateMachine::StateList>(StateMachine::StateList{first, std::make_shared<Named>("Second")});
}

TEST_F(StateMachineTest, AStateThatGivesTheMachineOtherStatesWhileItIsTakenLeavesThoseStates) {
    for (const bool isDefaultAsked : {false, true}) {
        const auto first = std::make_shared<Named>("First");
        // Runs within the outer Init, which asks for the name. The inner Init completes and enters
        // Walk, so the outer one has to give up, without looking for "Second" in a list that is no
        // longer the machine's.
        first->OnNamed = [&] { machine.Init<Walk>(states); };
        isDefaultAsked ? machine.Init(NamedStates(first), "Second") : machine.Init(NamedStates(first));

        EXPECT_EQ(machine.CurrentStateName(), "Walk");
        EXPECT_EQ(machine.GetStateByName("First"), nullptr);
        EXPECT_EQ(machine.GetStateIndex<Idle>(), 1);
    }
}

TEST_F(StateMachineTest, AStateMayChangeTheListOrDestroyTheMachineWhileItIsTaken) {
    auto mortal = std::make_unique<StateMachine>();
    const auto first = std::make_shared<Named>("First");
    const auto shared = std::make_shared<StateMachine::StateList>(StateMachine::StateList{first});
    // Adding to the vector may move its elements, so iterators into the list would not survive the
    // asking of a name.
    first->OnNamed = [&] { shared->push_back(std::make_shared<Named>("Added")); };
    mortal->Init(shared);
    EXPECT_NE(mortal->GetStateByName("Added"), nullptr) << "a state added meanwhile is taken too";

    // Whatever ends the taking, a state that was told of the machine hears of its end.
    const std::function<void()> endings[] = {[&] { mortal.reset(); },
                                             [&] { mortal->Init(std::make_shared<StateMachine::StateList>()); }};
    for (const auto& end : endings) {
        mortal = std::make_unique<StateMachine>();
        const auto named = std::make_shared<Named>("Named");
        named->OnNamed = end;
        mortal->Init(std::make_shared<StateMachine::StateList>(1, named), "Named");
        mortal.reset();
        // Init has given the state a pointer to the machine before the hook ends the taking. The
        // pointer must be cleared both when the machine dies and when it takes an empty list
        // instead.
        EXPECT_EQ(named->FSM(), nullptr);
    }
}

TEST_F(StateMachineTest, TheDefaultStatesNameMayGoWhileTheStatesAreTaken) {
    auto defaultState = std::make_unique<std::string>("Second");
    const auto first = std::make_shared<Named>("First");
    // Destroys the string that was passed to Init, so Init needs a copy of its own before it asks
    // the first state for its name.
    first->OnNamed = [&] { defaultState.reset(); };
    machine.Init(NamedStates(first), *defaultState);
    EXPECT_EQ(machine.CurrentStateName(), "Second");
}

TEST_F(StateMachineTest, AStatesNameMayGiveTheMachineOtherStatesOrDestroyIt) {
    struct Road {
        const char* Name;
        const char* Start;
        std::function<void(StateMachine&)> Change;
        const char* Entered;
        bool IsOfTheNewerList;
    };
    // Each road names the state "Second" of a list that only the machine holds: by its place, as the current state,
    // and in the log of the change.
    const Road roads[] = {
        {"by index", "First", [](StateMachine& fsm) { fsm.ForceChangeStateByIndex(1); }, "Second", true},
        {"by name", "Second", [](StateMachine& fsm) { fsm.ForceChangeState("First"); }, "First", true},
        {"pending", "Second",
         [](StateMachine& fsm) {
             fsm.PendingChangeState("First");
             fsm.Update();
         },
         "First", true},
        {"logged", "First", [](StateMachine& fsm) { fsm.ForceChangeState("Second"); }, "Second", false},
    };
    for (const auto& road : roads) {
        for (const bool isDestroyed : {false, true}) {
            auto mortal = std::make_unique<StateMachine>(road.Name == std::string_view("logged"), "Hero");
            mortal->Init(NamedStates(std::make_shared<Named>("First")), road.Start);
            const auto newer = NamedStates(std::make_shared<Named>("First"));
            // Set after Init, which asks for the names itself and would use the hook up before the
            // road is taken.
            std::dynamic_pointer_cast<Named>(mortal->GetStateByName("Second"))->OnNamed = [&] {
                isDestroyed ? mortal.reset() : mortal->Init(newer);
            };
            road.Change(*mortal);
            if (isDestroyed) {
                EXPECT_FALSE(mortal) << road.Name;
                continue;
            }
            EXPECT_EQ(mortal->CurrentStateName(), road.Entered) << road.Name;
            // On the first three roads the name is asked before the new state is chosen, so the
            // state entered comes from the newer list. In the log it is asked when the old list's
            // "Second" is already chosen; that one stays current, though the machine now finds
            // another of the same name.
            EXPECT_EQ(mortal->CurrentState() == mortal->GetStateByName(road.Entered), road.IsOfTheNewerList)
                << road.Name;
        }
    }
}

TEST_F(StateMachineTest, AStateIsNamedAfterItsClassWheneverItsBaseAsks) {
    struct Talkative : TracingState {
        // While this constructor runs the object is not yet a Greet, and in the destructor it no
        // longer is. A name remembered here must not stick, but the one learned in between must
        // still be known at the end.
        explicit Talkative(Trace* trace) : TracingState(trace) { trace->push_back(ToString()); }
        ~Talkative() override { Owner()->push_back(ToString()); }
    };
    struct Greet : Talkative {
        using Talkative::Talkative;
    };
    auto greet = std::make_shared<Greet>(&trace);
    EXPECT_EQ(greet->ToString(), "Greet");
    StateMachine().Init<Greet>(std::make_shared<StateMachine::StateList>(1, greet));
    greet.reset();
    EXPECT_EQ(trace.back(), "Greet");
}

TEST_F(StateMachineTest, BadRequestsLeaveTheMachineAsItWas) {
    machine.Update();
    machine.Destroy();
    EXPECT_EQ(machine.CurrentStateName() + machine.PreviousStateName(), "nullnull");
    EXPECT_EQ(machine.GetCurrentStateIndex(), -1);
    EXPECT_THROW(machine.CheckCurrentState(0), Host::RangeError);

    machine.Init<Idle>(states);
    Taken();
    // An unknown name is accepted here and fails only in Update. The request is spent by then, so
    // the next Update simply updates Idle.
    machine.PendingChangeState("Fly");
    EXPECT_THAT([&] { machine.Update(); }, testing::ThrowsMessage<Host::Error>("fsm: Invalid state name Fly"));
    EXPECT_THROW(machine.ForceChangeStateByIndex(3), Host::RangeError);
    machine.Update();
    EXPECT_THAT(trace, ElementsAre("update Idle"));

    // A second state of the same name makes Init throw. The temporary machine is gone after the
    // statement, so the states at the front of the list must not keep a pointer to it.
    states->push_back(std::make_shared<Idle>(&trace));
    EXPECT_THROW(StateMachine().Init(states), Host::ArgumentError);
    EXPECT_EQ(states->front()->FSM(), nullptr) << "it must not point at the machine that is gone";
}

}  // namespace
}  // namespace QuorCommon
