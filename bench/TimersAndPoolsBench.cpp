/*
 * Times a frame with 10,000 timers against direct calls of the same callbacks, the killing of
 * timers at two sizes, and an instance taken from a pool against one made and destroyed. The
 * engine's Frame belongs to the timed part everywhere except in PlainLoop, so work that is put off
 * until the next frame is counted too. CallbacksOver gives both sides of the first ratio equal
 * work.
 */
#include "Figures.h"
#include "QuorCommon/Pools/SceneObjectPool.h"
#include "QuorCommon/Timers/TimerExtension.h"

namespace {

using namespace QuorCommon;

constexpr int RunningTimers = 10'000;

/// About the least that a per-frame callback does: each moves a value of its own.
template <class Callback>
std::vector<Callback> CallbacksOver(std::vector<float>& values) {
    std::vector<Callback> callbacks;
    for (float& value : values) {
        // Refers to its element directly, so `values` must not be resized or destroyed while the
        // callbacks can still run.
        callbacks.emplace_back([&value](Timer& timer) { value += timer.TimeElapsed(); });
    }
    return callbacks;
}

void TimerPass(benchmark::State& state) {
    Bench::Sandbox sandbox;
    std::vector<float> values(RunningTimers);
    for (const auto& callback : CallbacksOver<Timer::Callback>(values)) {
        Timer::UpdateInEveryFrame(callback);
    }
    for (auto _ : state) {
        sandbox.Engine.Frame(0.01f);
    }
}

void PlainLoop(benchmark::State& state) {
    const Bench::Sandbox sandbox;
    std::vector<float> values(RunningTimers);
    const auto callbacks = CallbacksOver<std::function<void(Timer&)>>(values);
    // Only serves as the argument of the callbacks, since this body runs no frames.
    const TimerPtr timer = Timer::Create();
    for (auto _ : state) {
        for (const auto& callback : callbacks) {
            callback(*timer);
        }
    }
}

const Bench::Ratio timerPass("Pass over 10,000 timers / plain loop over their callbacks", 5, TimerPass, PlainLoop);

Bench::Body KillTimers(int count) {
    return [count](benchmark::State& state) {
        Bench::Sandbox sandbox;
        std::vector<TimerPtr> timers;
        for (auto _ : state) {
            state.PauseTiming();
            // Timers killed in the last iteration are dropped and replaced, so that every
            // iteration kills `count` new ones. The replacement is not timed.
            timers.clear();
            while (std::ssize(timers) < count) {
                timers.push_back(Timer::Endless());
            }
            state.ResumeTiming();
            for (const TimerPtr& timer : timers) {
                TimerExtension::TryKill(timer);
            }
            sandbox.Engine.Frame(0.01f);
        }
    };
}

// Linear cost gives a ratio of about 10, while a search through all timers for each kill would
// come nearer to 100.
const Bench::Ratio killing("Killing 10,000 timers in a frame / 1,000", 12, KillTimers(10'000), KillTimers(1'000));

/// Each iteration makes an instance of a template with ten children, gives it up and runs the frame that settles that.
Bench::Body UseInstance(bool isPooled) {
    return [isPooled](benchmark::State& state) {
        Bench::Sandbox sandbox;
        const auto original = SceneObject::CreateTemplate("Item");
        for (int i = 0; i < 10; ++i) {
            SceneObject::Create("Part", original);
        }
        const auto parent = SceneObject::Create("Parent");
        // Made in both variants, though only the pooled one uses it, so the two bodies differ in
        // nothing but the timed step.
        const auto pool = SceneObjectPool::CreateSetActivePool("Items");
        for (auto _ : state) {
            if (isPooled) {
                // From the second iteration on, Get can hand out again what the previous iteration
                // released.
                pool->Release(pool->Get(original, parent));
            } else {
                Host::Destroy(SceneObject::Instantiate(original, parent));
            }
            sandbox.Engine.Frame(0.01f);
        }
    };
}

const Bench::Ratio pooling("Pooled get and release / instantiate and destroy", 0.5, UseInstance(true),
                           UseInstance(false));

}  // namespace
