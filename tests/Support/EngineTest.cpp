/*
 * Starts the engine of a test and drives its frames, by count or until a condition holds.
 */
#include "Support/EngineTest.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Support {

using namespace std::chrono_literals;

void EngineTest::Restart() {
    // emplace destroys the old engine before it builds the new one, so the two never overlap.
    engine.emplace(options);
}

void EngineTest::RunFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        engine->Frame(seconds);
    }
}

void EngineTest::RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "The wait did not end";
            // ADD_FAILURE does not stop the test, and without the throw Finish would ask an
            // unfinished task for its result.
            throw std::runtime_error("The wait did not end");
        }
        RunFrames();
        std::this_thread::sleep_for(50us);  // Lets the servers' threads have the core.
    }
}

}  // namespace Support
