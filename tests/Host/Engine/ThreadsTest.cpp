/*
 * Checks that work posted by other threads runs on the main thread in each poster's order, and
 * that an ended engine runs none.
 */
#include <thread>

#include "Host/Engine/SynchronizationContext.h"
#include "Support/EngineTest.h"

namespace Host {
namespace {

using ThreadsTest = Support::EngineTest;

TEST_F(ThreadsTest, WorkFromOtherThreadsRunsOnTheMainThreadInPostingOrder) {
    constexpr int Count = 500;
    const auto main = SynchronizationContext::Current();
    std::vector<int> seen[2];
    {
        const auto post = [&](std::vector<int>* list) {
            for (int i = 0; i < Count; ++i) {
                // The braces must reach the log untouched, not be taken for a placeholder.
                Log::Info("{line}");
                main->Post([list, i] { list->push_back(i); });
            }
        };
        const std::jthread first(post, &seen[0]);
        const std::jthread second(post, &seen[1]);
        // Posted work runs while this pumps frames, so the lists need no lock.
        RunUntil([&] { return seen[0].size() + seen[1].size() == 2 * Count; });
    }
    EXPECT_TRUE(std::ranges::is_sorted(seen[0]) && std::ranges::is_sorted(seen[1]));
    EXPECT_EQ(log.Infos(), std::vector<std::string>(2 * Count, "{line}"));

    Restart();
    main->Post([] { FAIL() << "posted to an engine that has ended"; });
    RunFrames();
}

}  // namespace
}  // namespace Host
