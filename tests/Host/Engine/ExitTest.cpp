/*
 * Lets a process whose engine is a global leave through std::exit, and checks that the game's last
 * callbacks still work. Each game runs in the child process of a death test, where Launch builds
 * an engine with a stored text, a component and two endless tasks. The parent compares the exit
 * status and the last words of the child, then starts an engine on the same data to look for the
 * stored text.
 */
#include <cstdlib>
#include <thread>

#include "Host/Engine/Preferences.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Callback.h"
#include "Host/System/Digest.h"
#include "Host/System/ScopeExit.h"
#include "Support/EngineTest.h"

namespace Host {
namespace {

// A game's globals. The engine stands first, so every other static is destroyed before it.
std::optional<Engine> theEngine;
Callback<void(const std::string&)> onFarewell;

/// Made after the engine, like the statics of OpenSSL.
const std::string& Farewell() {
    static const std::string text = "a farewell too long for a small string";
    return text;
}

struct Leaver final : Component {
    Callback<void()> Then;

    void OnDestroy() override {
        // Uses a global, a function's static and the digest, so these words appear only if
        // components are destroyed while all three still work.
        onFarewell(Farewell() + Digest::Md5({}));
        Then.CallIfSet();
    }
};

Task<> WaitForEver() {
    // The awaited source is never completed, so this note can run only when the waiting coroutine
    // is freed.
    const ScopeExit note([] { onFarewell("task freed"); });
    co_await TaskSource<>().GetTask();
}

// With 0 frames there is no wait before the exit; with 1 the exit comes from a task resumed after
// a frame.
Task<> ExitAfter(int frames) {
    for (; frames > 0; --frames) {
        co_await NextFrame();
    }
    std::exit(7);
}

class ExitDeathTest : public testing::Test {
protected:
    void Launch() const {
        theEngine.emplace(options);
        onFarewell = [](const std::string& text) { Log::Info(text); };
        // No Save follows; ExpectCleanExit looks for this value in the next launch.
        Preferences::SetString("kept", Farewell() + Digest::Md5({}));
        SceneObject::Create("Leaver")->AddComponent<Leaver>();
        WaitForEver();
        WaitForEver();
        theEngine->Frame(0);
    }

    /// The process must end with the status 7, which a sanitizer's report would replace.
    void ExpectCleanExit(const std::function<void()>& game, const std::string& lastWords = "small stringd41d8") {
        // Clears what an earlier call left behind, so that the value found below was stored by
        // this game.
        std::filesystem::remove_all(options.PersistentDataPath);
        EXPECT_EXIT(game(), testing::ExitedWithCode(7), lastWords);
        const Engine nextLaunch(options);
        EXPECT_NE(Preferences::GetString("kept"), "");
    }

    StandIns::TemporaryFolder folder;
    EngineOptions options{.PersistentDataPath = folder / "data"};
};

TEST_F(ExitDeathTest, AnEngineInAGlobalEndsBeforeTheStaticsThatItReaches) {
    ExpectCleanExit(
        [&] {
            Launch();
            std::exit(7);
        },
        "small stringd41d8.*task freed");
    ExpectCleanExit(
        [&] {
            // The launching thread has ended before the exit, and its thread-local objects with
            // it.
            std::thread([&] { Launch(); }).join();
            std::exit(7);
        },
        "small stringd41d8.*task freed");
}

TEST_F(ExitDeathTest, ATaskOrACallbackMayBeTheOneThatExits) {
    for (const int frames : {0, 1}) {
        ExpectCleanExit([&] {
            Launch();
            ExitAfter(frames);
            theEngine->Frame(0);
        });
    }
    ExpectCleanExit([&] {
        Launch();
        const auto object = SceneObject::Create("Last");
        // The exit happens inside OnDestroy, while DestroyImmediate is still at work on the
        // object.
        object->AddComponent<Leaver>()->Then = [] { std::exit(7); };
        DestroyImmediate(object);
    });
}

}  // namespace
}  // namespace Host
