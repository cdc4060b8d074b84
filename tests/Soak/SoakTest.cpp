/*
 * Plays hundreds of rounds of sign-in, bundle use, scrolling and timers against scripted services,
 * and checks that the heap stops growing. The constructor prepares the login and the assets once;
 * PlayRounds then makes the four tasks of a round and finishes each of them. A round must release
 * what it took, and ForgetRecords drops what the services noted, because any remainder would count
 * as growth in the final comparison.
 */
#include <numeric>

#include "Host/Engine/Resources.h"
#include "Host/Engine/Time.h"
#include "Host/Mobile/ScriptedAndroid.h"
#include "Host/Mobile/ScriptedU8Sdk.h"
#include "QuorAssetContainer/BundleAssetContainer.h"
#include "QuorAssetContainer/BundleTest.h"
#include "QuorCommon/Build/BuildConfig.h"
#include "QuorCommon/ListView/CanvasListView.h"
#include "QuorCommon/Timers/TimerExtension.h"
#include "QuorPlatform/Core/PlatformInterface.h"
#include "QuorPlatform/SDK/Channels/U8Channel.h"
#include "QuorPlatform/SDK/SDKManager.h"
#include "StandIns/LoopbackServer.h"
#include "Support/Allocations.h"

namespace QuorCommon {
namespace {

using namespace QuorPlatform;
using testing::IsEmpty;

/// A long game: each round does a little of everything at once, and gives back all that it took.
class SoakTest : public BundleTest {
protected:
    SoakTest() {
        SetUpLogin();
        SetUpAssets();
        const auto cell = SceneObject::CreateTemplate("Cell")->AddComponent<BaseListViewItem>();
        cell->LineCount = 2;
        cell->ItemWidth = 50;
        cell->ItemHeight = 100;
        list->ListViewItem = cell;
        list->Mask = list->Owner()->AddComponent<Host::RectTransform>();
        // The height is no multiple of the cell's 100, so the mask's edge cuts through a cell:
        // three and a half fit.
        list->Mask->Size.y = 350;
    }

    /// A round takes at least 120 frames.
    void PlayRounds(int count) {
        // Stops at the first failure, which would otherwise be repeated in hundreds of rounds.
        while (count-- > 0 && !HasFailure()) {
            // The list holds all four tasks before the first is finished, so the frames run for
            // one serve the others too.
            for (const Task<>& task : {SignInAndOut(), UseBundle(), Scroll(), RunTimers()}) {
                Finish(task);
            }
            // The log has to be checked before ForgetRecords clears it.
            EXPECT_THAT(log.Errors(), IsEmpty());
            EXPECT_THAT(log.Exceptions(), IsEmpty());
            ForgetRecords();
        }
    }

private:
    using Setting = PlatformAPISetting;

    void SetUpLogin() {
        Setting::ClientId = "soak";
        Setting::ClientSecret = "secret";
        Setting::AccountServerInfo.emplace(server.Url(), Setting::AccountSvrVersion);
        Setting::LoginServerInfo.emplace(server.Url(), Setting::LoginSvrVersion);
        Host::Resources::Add(std::string(BuildConfig::CurConfigResPath), Host::CreateAsset<BuildConfig>("BuildConfig"));
        server.Answer({.Body = R"({"retCode":0,"userId":"p7","token":"t"})"});
        android.Answer("initSDK", "onInitCallBack", "0");
        for (const char* identifier : {"androidOaid", "getIMEIDeviceId", "GetUserAgent"}) {
            android.Return(identifier, "");
        }
        store->ChannelNumber = "10";
        store->LoginScript = [](const auto&) {
            return Host::U8LoginResult{.IsSuccess = true, .UserId = "u1", .Token = "t"};
        };

        SDKManager::PreCall();
        // The channel is read only after PreCall. The cast is unchecked, so the settings above
        // must lead to a U8Channel.
        const auto channel = std::static_pointer_cast<U8Channel>(SDKManager::SDKChannel);
        // These callbacks answer for the player with tasks that are already complete, so a sign-in
        // does not wait for input.
        channel->WaitUserChoose = [] { return Host::CompletedTask(UserLoginApproach::VexaAccount); };
        channel->StartVexaLogin = [] { return Host::CompletedTask(std::optional(VexaLoginUserInput{"ann", "pass"})); };
        channel->ShowVexaLoginTip = [](const Login::Output&) { return Host::CompletedTask(); };
        // Initialising once here keeps its lasting allocations out of the rounds.
        EXPECT_TRUE(Finish(SDKManager::Init()).Success);
    }

    void SetUpAssets() {
        WriteBundle("cards", Host::BundleWriter().AddTemplate("Assets/card", {.Children = {{.Name = "Icon"}}}));
        WriteBundle("atlas", Host::BundleWriter().AddText("Assets/atlas", std::string(4096, 'x')));
        // The name "card" leads to the asset "Assets/card" in the bundle "cards", which the
        // manifest below makes dependent on "atlas".
        WriteBundle(AssetContainer::GetConfigBundleName("UI"),
                    Host::BundleWriter().AddRecord(AssetContainer::GetConfigAssetPath("UI"),
                                                   AssetItemConfig({{"card", "Assets/card", "cards"}})));
        LoadManifest({{"cards", {"atlas"}}});
        ui = std::make_shared<BundleAssetContainer>("UI");
        ui->EnableSceneObjectPool();
    }

    static Task<> SignInAndOut() {
        co_await SDKManager::Login();
        // "u1" is the id from the store's login script, not the "p7" in the server's answer.
        EXPECT_EQ(SDKManager::RawUserId(), "u1");
        co_await SDKManager::Logout();
    }

    Task<> UseBundle() {
        co_await ui->CacheAssetAsync("card");
        for (int use = 0; use < 40; ++use) {
            const auto card = ui->GetAsset<SceneObject>("card");
            // Nothing here stops this timer except its tie to the card. If it outlived the card's
            // release, 40 more would run after every round.
            Timer::UpdateInEveryFrame([](Timer&) {})->BindHost(card);
            co_await Host::NextFrame();
            ui->ReleaseToSceneObjectPool(card);
        }
        co_await Host::NextFrame();
        // The dependency is unloaded by a step of its own, after the bundle that needs it.
        ui->KillBundle("cards", true);
        Wrapper("atlas").UnLoad(true);
        EXPECT_THAT(LoadedBundles(), IsEmpty());
    }

    Task<> Scroll() {
        std::vector<int> records(500);
        std::iota(records.begin(), records.end(), 0);
        list->UpdateList(records);
        // Takes 101 steps, so both ends are reached: step 0 gives 0 and step 100 exactly 1. Each
        // step moves the list by about five of its 500 records.
        for (int step = 0; step <= 100; ++step) {
            list->SetScrollPercent(static_cast<float>(step) / 100);
            co_await Host::NextFrame();
        }
    }

    static Task<> RunTimers() {
        for (int i = 0; i < 10; ++i) {
            // Each of the ten timers fires about 20 times in the two seconds below, so a round
            // makes some 200 short timers as well.
            Timer::EndlessRepeat(0.1f, [] { Timer::DelayActionNextFrame([] {}); }, "round");
        }
        // Two seconds at 60 frames a second make the 120 frames that a round takes at least.
        EXPECT_EQ(co_await Timer::DelayAction(2), Timer::State::Completed);
        // Endless timers do not complete by themselves, so without this ten more would stay after
        // each round.
        Timer::KillTimerByLayer("round");
    }

    /// The stand-ins keep what they saw, which is no part of the game.
    void ForgetRecords() {
        // A newly added service that keeps records must be emptied here too, or its records will
        // look like a leak.
        log.Clear();
        loader->Loads.clear();
        server.TakeRequests();
        android.TakeCalls();
        store->TakeCalls();
    }

    // As a member, this is set before the constructor's body overwrites the settings, and it is
    // destroyed after the members declared below it.
    std::shared_ptr<void> settings =
        Support::KeepValues(Setting::ClientId, Setting::ClientSecret, Setting::AccountServerInfo,
                            Setting::LoginServerInfo, Setting::Channel);
    StandIns::LoopbackServer server;
    Host::ScriptedAndroid android;
    std::shared_ptr<Host::ScriptedU8Sdk> store = Host::InstallService<Host::ScriptedU8Sdk>();
    std::shared_ptr<BundleAssetContainer> ui;
    Ref<CanvasListView> list = SceneObject::Create("List")->AddComponent<CanvasListView>();
};

TEST_F(SoakTest, MemoryStaysFlatOver100000Frames) {
    // The first rounds let caches and pools reach their lasting size before the heap is measured.
    PlayRounds(50);
    const std::size_t warm = Support::HeapInUse();
    PlayRounds(800);
    // 850 rounds of at least 120 frames make 102,000.
    EXPECT_GE(Host::Time::FrameCount(), 100'000);
    // Tight enough to catch the loss of one small block a round.
    EXPECT_LT(Support::HeapInUse(), warm + 16 * 1024);
}

}  // namespace
}  // namespace QuorCommon
