/*
 * Follows objects and components through their life in a scene: creation, waking, frames, copying,
 * changes of parent and destruction. Most tests hang Probe components on objects, run some frames
 * and compare the log, where the order of the lines is the order of the callbacks. A probe can
 * also run a planned function inside one callback, which is how failures and destruction in the
 * middle of a step are provoked. The last tests deal with messages and with the memory that a
 * frame allocates.
 */
#include "Host/Engine/Scene.h"

#include <map>

#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>

#include "Host/Engine/SceneObject.h"
#include "Host/Engine/SynchronizationContext.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Support/Allocations.h"
#include "Support/EngineTest.h"

namespace Host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Logs each callback, and then runs what the test has planned for it.
struct Probe : Component {
    int Setting = 0;
    Ref<SceneObject> Target;
    std::vector<Ref<Probe>> Peers;
    // Names what a copy takes over. When and Then are left out, so a copied probe carries no plan.
    QUOR_SETTINGS(Component, Setting, Target, Peers)

    std::string When;
    // Called only when a callback's name equals When. The default empty text matches no callback,
    // so Then may stay unset.
    std::function<void()> Then;

    Probe() {
        HandleMessage<std::string>("Say", [this](const std::string& text) { Note(text); });
    }

    void Note(const std::string& callback) {
        // Logged before Then runs, so the callback is on record even if Then throws or destroys
        // the probe.
        Log::Info(callback);
        if (callback == When) {
            // Nothing of the probe may be used after this call, as Then may have destroyed it.
            Then();
        }
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override { Note("OnGUI"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class SceneTest : public Support::EngineTest {
protected:
    static Ref<Probe> AddProbe(const Ref<SceneObject>& object, std::string when = "", std::function<void()> then = {}) {
        // The plan is set inside the function given to AddComponent because Awake can run before
        // AddComponent returns, and a plan for Awake would otherwise come too late.
        return object->AddComponent<Probe>([&](Probe& probe) {
            probe.When = when;
            probe.Then = then;
        });
    }
};

Task<> LogNextFrame() {
    co_await NextFrame();
    Log::Info("wait");
}

TEST_F(SceneTest, AFrameRunsItsStepsInOrderAndOutlivesAFailingCallback) {
    const auto object = SceneObject::Create("Object");
    AddProbe(object, "Update", [] { throw Error("broken"); });
    LogNextFrame();
    SynchronizationContext::Current()->Post([] { Log::Info("posted"); });
    engine->PostMessage("Object", "Say", "message");
    // Only marks the object: it still goes through its whole frame and is destroyed at the end of
    // it.
    Destroy(object);
    RunFrames(2);

    // The first two lines come from adding the probe, before a frame has run. Posted work and
    // messages go ahead of Start, and waiting tasks resume between Update and LateUpdate. The
    // error thrown in Update does not stop LateUpdate, and the second frame adds nothing.
    EXPECT_THAT(log.Infos(), ElementsAre("Awake", "OnEnable", "posted", "message", "Start", "Update", "wait",
                                         "LateUpdate", "OnGUI", "OnDisable", "OnDestroy"));
    EXPECT_THAT(log.Exceptions(), ElementsAre("broken"));
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Name(), InvalidOperationError);
}

TEST_F(SceneTest, AComponentWakesOnlyWhenAllAboveItAreActive) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    const auto probe = AddProbe(SceneObject::Create("Child", parent));
    // This probe is destroyed without having been awake, so it logs no OnDestroy either.
    DestroyImmediate(AddProbe(parent));
    RunFrames();
    EXPECT_THAT(log.Infos(), IsEmpty());
    EXPECT_FALSE(SceneObject::Find("Child"));

    // Away from its inactive parent the probe has only active objects above it, and it wakes
    // during this call.
    probe->Owner()->SetParent({}, Keep::LocalPlacement);
    probe->SetEnabled(false);
    // The probe is disabled during this frame, so neither Start nor Update is logged.
    RunFrames();
    probe->SetEnabled(true);
    // Enabling it again repeats OnEnable but not Awake, which runs once.
    EXPECT_THAT(log.Infos(), ElementsAre("Awake", "OnEnable", "OnDisable", "OnEnable"));
}

TEST_F(SceneTest, AnyCallbackMayDestroyTheObjectsAboveIt) {
    for (const std::string callback : {"Awake", "OnEnable", "Start", "Update", "OnGUI", "OnDisable", "OnDestroy"}) {
        log.Clear();
        const auto parent = SceneObject::Create("Parent");
        const auto child = SceneObject::Create("Child", parent);
        const auto probe = AddProbe(child, callback, [=] { DestroyImmediate(parent); });
        // For "Awake" and "OnEnable" the parent is already gone here, so Destroy gets a dead
        // handle and has to accept it. For the others it leads to OnDisable and OnDestroy at the
        // end of the frame.
        Destroy(probe);
        RunFrames(2);
        EXPECT_FALSE(parent || child || probe) << callback;
        // Once only, even where OnDestroy itself destroys the parent and so comes back to an
        // object that is already going.
        EXPECT_THAT(log.Infos(), testing::Contains("OnDestroy").Times(1)) << callback;
        EXPECT_THAT(log.Exceptions(), IsEmpty()) << callback;
    }
}

TEST_F(SceneTest, SiblingsKeepTheirOrderWhileSomeOfThemGo) {
    const auto parent = SceneObject::Create("Parent");
    const auto names = [&] {
        std::string text;
        for (const auto& child : parent->Children()) {
            text += child->Name();
        }
        return text;
    };
    std::map<char, Ref<SceneObject>> child;
    std::vector<std::string> seen;
    for (const char name : std::string("abcdefgh")) {
        child[name] = SceneObject::Create({name}, parent);
        // Notes which siblings the parent still lists at that moment; a child is still listed
        // during its own OnDestroy.
        AddProbe(child[name], "OnDestroy", [&, name] { seen.push_back(Format("{0} in {1}", name, names())); });
    }
    child['b']->SetParent({}, Keep::LocalPlacement);
    child['d']->SetParent(child['a'], Keep::LocalPlacement);
    // Coming back puts b at the end, not in its old place. With d now under a, the parent lists a
    // c e f g h b.
    child['b']->SetParent(parent, Keep::LocalPlacement);
    DestroyImmediate(child['f']);
    Destroy(child['h']);
    Destroy(parent);
    RunFrames();
    // f goes at once. At the end of the frame h goes before the rest, since it was marked before
    // the parent. The parent then takes its children in order, with d right after a, and each
    // leaves the list before the next one goes.
    EXPECT_THAT(seen, ElementsAre("f in acefghb", "h in aceghb", "a in acegb", "d in acegb", "c in cegb", "e in egb",
                                  "g in gb", "b in b"));
    EXPECT_THAT(SceneObject::Roots(), IsEmpty());
}

TEST_F(SceneTest, AHandleOfADestroyedObjectNeverNamesALaterOne) {
    const auto first = SceneObject::Create("First");
    Destroy(first);
    RunFrames();
    const auto second = SceneObject::Create("Second");
    EXPECT_FALSE(first);
    EXPECT_NE(first, second);
    // A dead handle tests as false and still differs from null, so the two checks are not
    // interchangeable.
    EXPECT_NE(first, nullptr);
    EXPECT_THAT([&] { first->Name(); }, testing::ThrowsMessage<InvalidOperationError>("The object has been destroyed"));

    Restart();
    EXPECT_TRUE(SceneObject::Create("Third"));
    // A handle from the engine before the restart stays dead, even though the new engine has made
    // an object since.
    EXPECT_FALSE(second);
}

TEST_F(SceneTest, ACopyTakesTheSettingsAndPointsInnerReferencesAtItself) {
    const auto outside = SceneObject::Create("Outside");
    // A template runs no callbacks, so the frame below logs nothing.
    const auto original = SceneObject::CreateTemplate("Card");
    const auto outer = AddProbe(original, "never copied");
    const auto inner = AddProbe(SceneObject::Create("Icon", original));
    outer->Setting = 7;
    // Points at an object inside the template, so the copy must point at its own child. The target
    // of the inner probe lies outside and is kept as it is.
    outer->Target = inner->Owner();
    outer->Peers = {inner};
    inner->Target = outside;
    RunFrames();
    EXPECT_THAT(log.Infos(), IsEmpty());

    const auto copy = SceneObject::Instantiate(original, outside);
    const auto probes = copy->GetComponentsInChildren<Probe>(true);
    ASSERT_EQ(probes.size(), 2);
    EXPECT_EQ(probes[0]->Setting, 7);
    EXPECT_EQ(probes[0]->When, "");
    EXPECT_EQ(probes[0]->Target, copy->Children()[0]);
    EXPECT_THAT(probes[0]->Peers, ElementsAre(probes[1]));
    EXPECT_EQ(probes[1]->Target, outside);
    // One pair for each of the two copied probes, logged during Instantiate without a frame.
    EXPECT_THAT(log.Infos(), ElementsAre("Awake", "OnEnable", "Awake", "OnEnable"));
}

TEST_F(SceneTest, AChangeOfParentKeepsThePlacementThatWasAskedFor) {
    const auto parent = SceneObject::Create("Parent");
    parent->LocalPosition = {10, 0, 0};
    parent->LocalRotation = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    parent->LocalScale = Vector3(2);
    const auto child = SceneObject::Create("Child");
    child->LocalPosition = {0, 0, 1};

    child->SetParent(parent, Keep::LocalPlacement);
    // The parent doubles (0, 0, 1) to (0, 0, 2), turns it by 90 degrees about y to (2, 0, 0) and
    // adds its own position, which gives (12, 0, 0).
    EXPECT_LT(glm::distance(child->Position(), Vector3(12, 0, 0)), 1e-5);
    child->SetPosition({10, 0, -4});
    // The way back: (10, 0, -4) less the parent's position is (0, 0, -4), which turned back is (4,
    // 0, 0) and halved (2, 0, 0).
    EXPECT_LT(glm::distance(child->LocalPosition, Vector3(2, 0, 0)), 1e-5);
    // The parent would become its own ancestor, so the change is refused.
    EXPECT_THROW(parent->SetParent(child, Keep::LocalPlacement), ArgumentError);

    child->SetParent({}, Keep::WorldPlacement);
    EXPECT_LT(glm::distance(child->LocalPosition, Vector3(10, 0, -4)), 1e-5);
    // The child had scale 1 under a parent of scale 2. To keep its size in the world it now needs
    // 2 of its own.
    EXPECT_EQ(child->LocalScale, Vector3(2));
    EXPECT_THAT(parent->Children(), IsEmpty());
}

TEST_F(SceneTest, OnlyPersistentObjectsSurviveAChangeOfScene) {
    const auto passing = SceneObject::Create("Passing");
    const auto lasting = SceneObject::Create("Lasting");
    lasting->IsPersistent = true;
    // Takes effect before it returns; no frame is run before the handles are checked.
    engine->CurrentScene().Unload();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
}

TEST_F(SceneTest, AMessageWithoutAReceiverIsLostAndItsTextIsNotLogged) {
    engine->PostMessage("Nobody", "Say", "secret");
    RunFrames();
    EXPECT_THAT(log.All(), "The message Say to Nobody has no receiver\n");
}

TEST_F(SceneTest, AMessageHandlerKeepsItsStateAndMayAddToItsTable) {
    struct Counter : Component {
        int Last = 0;

        Counter() {
            HandleMessage("Count", [this, count = 0]() mutable { Last = ++count; });
            HandleMessage<int>("Grow", [this, sum = 0](int more) mutable {
                for (int i = 0; i < more; ++i) {
                    // Adds to the table of handlers while one of its handlers is running.
                    HandleMessage("Another", [] {});
                }
                // Reads and changes the handler's own captures after those additions, so growing
                // the table must not move or free the running handler.
                Last = sum += more;
            });
        }
    };
    const auto object = SceneObject::Create("Object");
    const auto counter = object->AddComponent<Counter>();
    object->SendMessage("Grow", 20);
    object->SendMessage("Grow", 30);
    // 20 and then 30 add up only if both messages reach the same handler object.
    EXPECT_EQ(counter->Last, 50);
    object->SendMessage("Count");
    // The second "Count" is the one measured. It must neither allocate nor start again from a
    // fresh counter, so Last becomes 2.
    EXPECT_EQ(Support::CountAllocations([&] { object->SendMessage("Count"); }), 0);
    EXPECT_EQ(counter->Last, 2);
}

TEST_F(SceneTest, AFrameWithNothingToDoAllocatesNothing) {
    struct Idle : Component {};
    SceneObject::Create("Object")->AddComponent<Idle>();
    // Leaves a task waiting through all the measured frames. The seconds are a parameter, which
    // the coroutine keeps for itself, so the temporary lambda may go.
    [](float seconds) -> Task<> { co_await WaitSeconds(seconds); }(1000);
    // Shows that the counter does notice allocations; without this the zero below would prove
    // little.
    EXPECT_GT(Support::CountAllocations([] { SceneObject::Create("Counted"); }), 0);
    EXPECT_EQ(Support::CountAllocations([&] { RunFrames(10); }), 0);
}

}  // namespace
}  // namespace Host
