/*
 * Watches how the time of a frame and of masking grows with the input, what destroying objects
 * costs beside making them, and how file hashing compares with md5sum in time and stays bounded in
 * memory. Bodies that take a count are registered at two sizes. LifeOf instead receives a Crowd
 * function, which decides what is made and what is later destroyed, and runs it for both halves of
 * a ratio. LargeFile supplies the same input to all the hash measurements.
 */
#include <algorithm>

#include "Figures.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Task.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Files.h"
#include "Host/System/MaskSecrets.h"
#include "QuorCommon/Utils/CommonUtils.h"

namespace {

// The condition is never true, so a task that waits on it does not complete, and the load stays
// the same from one timed frame to the next.
Host::Task<> WaitForEver() {
    co_await Host::WaitUntil([] { return false; });
}

Bench::Body FrameWithWaitingTasks(int count) {
    return [count](benchmark::State& state) {
        Bench::Sandbox sandbox;
        for (int i = 0; i < count; ++i) {
            WaitForEver();
        }
        for (auto _ : state) {
            sandbox.Engine.Frame(0.01f);
        }
    };
}

// Ten times the tasks should cost about ten times as much; the limit of 12 leaves room for noise
// but not for quadratic growth.
const Bench::Ratio waitingTasks("Frame with 1,000 waiting tasks / with 100", 12, FrameWithWaitingTasks(1'000),
                                FrameWithWaitingTasks(100));

/// The worst shape for the mask that we know: many "sign"s, each of which is hidden once a secret comes after them.
Bench::Body MaskingSigns(int count) {
    return [count](benchmark::State& state) {
        std::string answer = "[";
        for (int i = 0; i < count; ++i) {
            // The trailing comma is right for every element, as the token's object closes the
            // array. A count of 1 gives [{"sign":"0f3a9c"},{"token":"S"}].
            answer += R"({"sign":"0f3a9c"},)";
        }
        answer += R"({"token":"S"}])";
        for (auto _ : state) {
            benchmark::DoNotOptimize(Host::MaskSecrets(answer));
        }
    };
}

const Bench::Ratio maskingSigns("Masking 320,000 signs and a secret / 40,000 (linear: 8)", 10, MaskingSigns(320'000),
                                MaskingSigns(40'000));

using Objects = std::vector<Host::Ref<Host::Object>>;

/// Makes that many of something in or beside `holder`, and gives what is to be destroyed.
using Crowd = Objects (*)(const Host::Ref<Host::SceneObject>& holder, int count);

Objects EachChild(const Host::Ref<Host::SceneObject>& holder, int count) {
    Objects children;
    for (int i = 0; i < count; ++i) {
        children.emplace_back(Host::SceneObject::Create("Child", holder));
    }
    return children;
}

// Gives back only the holder, although the children are made as well, so the timed end asks for
// the destruction of one object and not of 30,000.
Objects TheParent(const Host::Ref<Host::SceneObject>& holder, int count) {
    EachChild(holder, count);
    return {holder};
}

// Ignores the holder and passes an empty reference as the parent, which makes the objects roots.
Objects EachRoot(const Host::Ref<Host::SceneObject>&, int count) {
    return EachChild({}, count);
}

Objects EachComponent(const Host::Ref<Host::SceneObject>& holder, int count) {
    Objects components;
    for (int i = 0; i < count; ++i) {
        components.emplace_back(holder->AddComponent<Host::Component>());
    }
    return components;
}

/// Times one of the two halves of the life of 30,000 objects: their making, or the frame that destroys them.
Bench::Body LifeOf(Crowd crowd, bool timesTheEnd) {
    return [=](benchmark::State& state) {
        Bench::Sandbox sandbox;
        // Stops the clock around an action that is not to be timed. The two calls below pass
        // opposite flags, so exactly one of them is timed in an iteration.
        const auto step = [&](bool isTimed, const auto& action) {
            if (!isTimed) {
                state.PauseTiming();
            }
            action();
            if (!isTimed) {
                state.ResumeTiming();
            }
        };
        for (auto _ : state) {
            // Made outside `step`, so it is timed in both halves, one object beside 30,000.
            const auto holder = Host::SceneObject::Create("Holder");
            Objects doomed;
            step(!timesTheEnd, [&] { doomed = crowd(holder, 30'000); });
            step(timesTheEnd, [&] {
                std::ranges::for_each(doomed, Host::Destroy);
                Host::Destroy(holder);
                // Runs even when only the making is timed, so that the next iteration does not
                // start with the previous crowd still waiting for its end.
                sandbox.Engine.Frame(0.01f);
            });
        }
    };
}

Bench::Ratio Destroying(const std::string& what, Crowd crowd) {
    return {"Destroying " + what + " / making them", 3, LifeOf(crowd, true), LifeOf(crowd, false)};
}

const Bench::Ratio destroyParent = Destroying("an object with 30,000 children", TheParent);
const Bench::Ratio destroyChildren = Destroying("30,000 children one by one", EachChild);
const Bench::Ratio destroyRoots = Destroying("30,000 roots one by one", EachRoot);
const Bench::Ratio destroyComponents = Destroying("30,000 components of one object one by one", EachComponent);

struct LargeFile {
    StandIns::TemporaryFolder Folder;
    // Initialised from Folder, which must therefore stay declared above it.
    std::string Path = Folder / "large";

    LargeFile() { Host::Files::Write(Path, Host::Bytes(256 << 20, 7)); }
};

void ComputeHash(benchmark::State& state) {
    const LargeFile file;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuorCommon::CommonUtils::ComputeHash(file.Path));
    }
}

void Md5sum(benchmark::State& state) {
    const LargeFile file;
    for (auto _ : state) {
        Bench::Shell("md5sum " + file.Path);
    }
}

const Bench::Ratio hashTime("ComputeHash of 256 MiB / md5sum", 1.1, ComputeHash, Md5sum);

// The file is written before the measured action, so the 256 MiB buffer used for that does not
// count as growth. A limit of 4 MiB can only be met if the hash reads the file piece by piece.
const Bench::Figure hashMemory("ComputeHash of 256 MiB: growth of memory in MiB", 4, [] {
    const LargeFile file;
    return Bench::PeakMemoryGrowth([&] { QuorCommon::CommonUtils::ComputeHash(file.Path); });
});

}  // namespace
