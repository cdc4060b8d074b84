#include "QuorCommon/Helpers/NullableAction.h"
#include "Support/EngineTest.h"

namespace QuorCommon {
namespace {

TEST(NullableActionTest, RunsInOrderAndRemovesTheLastOccurrence) {
    std::string calls;
    NullableAction<std::string, int> event;
    event.Invoke("nobody", 0);
    const auto first = event.Add([&](std::string text, int) { calls += text; });
    event += [&](std::string text, int number) { calls += text + std::to_string(number); };
    (event += first) += nullptr;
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

}  // namespace
}  // namespace QuorCommon
