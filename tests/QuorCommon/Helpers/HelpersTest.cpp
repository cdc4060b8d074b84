/*
 * Checks the callback, timing and component helpers by which calls they make and in what order.
 * The event, queue and interval tests let callbacks append to one string, so a single comparison
 * shows which ran, how often and when. The component tests need the engine fixture, since a
 * DelayAction counts the time of frames and a singleton is claimed and freed as components come
 * and go.
 */
#include "Host/Engine/Time.h"
#include "QuorCommon/Helpers/CallbackQueue.h"
#include "QuorCommon/Helpers/DelayAction.h"
#include "QuorCommon/Helpers/IntervalTrigger.h"
#include "QuorCommon/Helpers/NullableAction.h"
#include "QuorCommon/Helpers/SingletonComponent.h"
#include "QuorCommon/Helpers/StampGenerator.h"
#include "Support/Allocations.h"
#include "Support/EngineTest.h"

namespace QuorCommon {

struct Director : SingletonComponent<Director> {
    using SingletonComponent::AddComponent;
    using SingletonComponent::Awake;
};

namespace {

TEST(NullableActionTest, RunsInOrderAndRemovesTheLastOccurrence) {
    std::string calls;
    NullableAction<std::string, int> event;
    event.Invoke("nobody", 0);
    const auto first = event.Add([&](std::string text, int) { calls += text; });
    event += [&](std::string text, int number) { calls += text + std::to_string(number); };
    (event += first) += nullptr;
    // The list holds first, the numbered action and first again, which gives aa1a. Removing the
    // last occurrence leaves bb2 for the next call, where removing the earlier one would give b2b;
    // null changes nothing either way.
    event.Invoke("a", 1);
    (event -= first) -= nullptr;
    event.Invoke("b", 2);
    event.Set(first);
    event.Invoke("c", 3);
    EXPECT_EQ(calls, "aa1abb2c");

    event.Set(std::function<void(std::string, int)>());
    EXPECT_FALSE(event);
}

TEST(NullableActionTest, AnActionMayChangeOrDestroyTheEvent) {
    std::string calls;
    auto event = std::make_unique<NullableAction<>>();
    Action<> first;
    Action<> second;
    // The action reads its captured name after removing itself, so it must be kept alive while it
    // runs. What it adds waits for the next Invoke: the first gives ac, the second c, and then the
    // event is gone before never is reached.
    first = event->Add([&, name = std::string(40, 'a')] {
        event->Remove(std::exchange(first, nullptr));
        event->Remove(second);
        event->Add([&] { event.reset(); });
        event->Add([&] { calls += "never"; });
        calls += name.back();
    });
    second = event->Add([&] { calls += 'b'; });
    event->Add([&] { calls += 'c'; });
    event->Invoke();
    event->Invoke();
    EXPECT_EQ(calls, "acc");
    EXPECT_FALSE(event);
}

TEST(NullableActionTest, AnActionRemovedInANestedInvokeRunsInNeither) {
    std::string calls;
    NullableAction<int> event;
    Action<int> second;
    event += [&](int depth) {
        calls += 'a';
        if (depth == 0) {
            event.Invoke(1);
        }
    };
    second = event.Add([&](int) {
        calls += 'b';
        event -= second;
    });
    event += [&](int) { calls += 'c'; };
    // The outer call writes a, the nested one abc, and the outer one goes on with c alone.
    event.Invoke(0);
    EXPECT_EQ(calls, "aabcc");
}

TEST(NullableActionTest, InvokingAllocatesNothingHoweverManyActionsThereAre) {
    int calls = 0;
    NullableAction<> event;
    for (int i = 0; i < 20; ++i) {
        event += [&] { ++calls; };
    }
    EXPECT_EQ(Support::CountAllocations([&] { event.Invoke(); }), 0);
    EXPECT_EQ(calls, 20);
}

// True if either way of removal accepts a T. Lambdas and std::function have no equality to find
// them by, so the Action that Add returned is needed.
template <class T>
concept RemovesBy = requires(NullableAction<> event, T other) { event -= other; } ||
                    requires(NullableAction<> event, T other) { event.Remove(other); };
static_assert(RemovesBy<Action<>>);
static_assert(!RemovesBy<std::function<void()>> && !RemovesBy<void (*)()> && !RemovesBy<decltype([] {})>);

TEST(CallbackQueueTest, RunsOneCallbackATriggerOldestFirst) {
    std::string calls;
    CallbackQueue queue;
    // The first callback puts c behind the waiting b, and the fourth trigger finds nothing to run.
    queue.Enqueue([&] {
        queue.Enqueue([&] { calls += 'c'; });
        calls += 'a';
    });
    queue.Enqueue([&] { calls += 'b'; });
    for (int i = 0; i < 4; ++i) {
        queue.Trigger();
        calls += '.';
    }
    EXPECT_EQ(calls, "a.b.c..");
}

TEST(IntervalTriggerTest, NeedsMoreThanTheIntervalAndDropsTheExcess) {
    std::string calls;
    IntervalTrigger trigger([&] { calls += '!'; }, 1);
    // A sum of 1.0 is not above the interval; 1.9 fires and its excess is dropped, so 0.6 stays
    // silent and 1.2 fires again.
    for (const float step : {1.0f, 0.9f, 0.6f, 0.6f}) {
        calls += '.';
        trigger.Update(step);
    }
    EXPECT_EQ(calls, "..!..!");
}

TEST(StampGeneratorTest, GoesFromTheMaximumToZero) {
    StampGenerator small(3);
    for (const int expected : {1, 2, 3, 0, 1}) {
        EXPECT_EQ(small.GetStamp(), expected);
    }
    StampGenerator full;
    for (int count = 1; count <= 257; ++count) {
        ASSERT_EQ(full.GetStamp(), count % 256);
    }
}

using HelperComponentsTest = Support::EngineTest;

TEST_F(HelperComponentsTest, ADelayActionHidesOrDestroysAfterMoreThanItsTime) {
    const auto original = SceneObject::CreateTemplate("Spark");
    original->AddComponent<DelayAction>()->Time = 2;
    const auto spark = SceneObject::Instantiate(original);
    const auto delay = spark->GetComponent<DelayAction>();
    RunFrames(2, 1);
    // Without the reset the next frame would pass 2 seconds. After it, two frames make exactly 2,
    // which is not enough, and the third hides the object.
    delay->Reset();
    RunFrames(2, 1);
    EXPECT_TRUE(spark->ActiveSelf());
    RunFrames(1, 1);
    EXPECT_FALSE(spark->ActiveSelf());

    delay->ActionEnum = DelayAction::DelayActionEnum::Destroy;
    spark->SetActive(true);
    Host::Time::SetTimeScale(0.5f);
    // Scaled time counts: four frames make 2 seconds and the fifth 2.5.
    RunFrames(4, 1);
    EXPECT_TRUE(spark);
    RunFrames(1, 1);
    EXPECT_FALSE(spark);
}

TEST_F(HelperComponentsTest, TheFirstSingletonStaysUntilItIsDestroyed) {
    const auto first = SceneObject::Create("First")->AddComponent<Director>();
    // Waking the holder again is no conflict; the one line logged below comes from the second
    // Director.
    first->Awake();
    const auto second = SceneObject::Create("Second")->AddComponent<Director>();
    EXPECT_EQ(log.All(), "Cannot have two instances of a SingletonComponent : QuorCommon.Director.\n");
    Host::DestroyImmediate(second);
    EXPECT_EQ(Director::Instance(), first);

    const auto partner = first->AddComponent<DelayAction>();
    // Asking again for a component that the singleton's object has returns the same one.
    EXPECT_EQ(first->AddComponent<DelayAction>(), partner);

    Host::DestroyImmediate(first);
    EXPECT_FALSE(Director::Exists() || Director::Instance());
    const auto third = SceneObject::Create("Third")->AddComponent<Director>();
    EXPECT_EQ(Director::Instance(), third);
}

}  // namespace
}  // namespace QuorCommon
