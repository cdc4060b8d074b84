#include "QuorPlatform/SDK/SDKTest.h"

#include "Host/Engine/Resources.h"
#include "QuorPlatform/SDK/Channels/AligamesChannel.h"
#include "QuorPlatform/SDK/Channels/BilibiliChannel.h"
#include "QuorPlatform/SDK/Channels/FirebaseChannel.h"
#include "QuorPlatform/SDK/Channels/M4399Channel.h"
#include "QuorPlatform/SDK/Channels/OppoChannel.h"
#include "QuorPlatform/SDK/Channels/VexaChannel.h"
#include "QuorPlatform/SDK/Channels/VivoChannel.h"
#include "QuorPlatform/SDK/Channels/XiaomiChannel.h"
#include "QuorPlatform/SDK/VexaBridges.h"

namespace QuorPlatform {
namespace {

template <class T, class Show>
std::string OutcomeOf(const Task<T>& task, Show showValue) {
    if (!task.IsDone()) {
        return "waits";
    }
    try {
        return showValue();
    } catch (const Host::CancelledError&) {
        return "cancelled";
    } catch (const Host::RangeError&) {
        return "bad index";
    } catch (const Host::NotImplementedError&) {
        return "not implemented";
    } catch (const Host::Error& error) {
        return Host::Format("raises {0}", error);
    }
}

std::string Show(const std::shared_ptr<AccountInfo>& account) {
    if (!account) {
        return "none";
    }
    std::string text = account->UserId + '/' + account->Token;
    const auto add = [&](std::string_view name, const std::string& value) {
        text += value.empty() ? "" : Host::Format(" {0}={1}", name, value);
    };
    add("account", account->Account);
    add("password", account->PassWord);
    add("regCode", account->RegCode);
    add("phone", account->Telephone);
    add("idCard", account->BindIDNumber);
    add("name", account->RealName);
    add("original", account->OriginalId);
    return account->Certification ? text + " certified" : text;
}

}  // namespace

CommonSDKSubmitData SDKTest::Role() {
    return {.Type = 3,
            .ServerId = "12",
            .ServerName = "East",
            .UserId = "r9",
            .PlayerName = "Ann",
            .PlayerLevel = 40,
            .VIPLevel = "5",
            .Gold = "600",
            .BattlePower = "77",
            .PlayerCreateTimestampInMilli = 5'000'000'000'999,
            .UpLevelUpTimestampInMilli = -1999};
}

SDKTest::SDKTest()
    : _sdkSettings(Support::KeepValues(
          SDKManager::SDKChannel, SDKManager::SourceId, SDKManager::AreaId, SDKManager::isSupportSignInWithApple,
          SDKManager::isSdkSwitchAccounts, SDKManager::isWaitLogin, SDKManager::isWait, VexaBridges::WeChatLoginAppId,
          VexaBridges::WeChatPayAppId, VexaChannel::OnDoGuestAccountBind, AligamesChannel::AliGameId,
          AligamesChannel::BridgeClass, BilibiliChannel::merchant_id, BilibiliChannel::app_id,
          BilibiliChannel::server_id, BilibiliChannel::app_key, VivoChannel::appId, VivoChannel::userName,
          VivoChannel::openId, VivoChannel::authToken, OppoChannel::appSecret, M4399Channel::GAME_KEY,
          FirebaseChannel::OnDoGuestAccountBind, FirebaseChannel::OnGameCenterUserChanged)) {
    VexaBridges::WeChatLoginAppId = "wx-login";
    VexaBridges::WeChatPayAppId = "wx-pay";
    AligamesChannel::AliGameId = 909;
    AligamesChannel::BridgeClass = "ali";
    BilibiliChannel::merchant_id = "merchant";
    BilibiliChannel::app_id = "app";
    BilibiliChannel::server_id = "store-server";
    BilibiliChannel::app_key = "SECRET-key";
    VivoChannel::appId = "app";
    OppoChannel::appSecret = "SECRET-key";
    M4399Channel::GAME_KEY = 4399;
    options.Identifier = "game";
    Relaunch();
}

SDKTest::~SDKTest() {
    engine.reset();  // First, since the logins that it frees write to the settings.
    EXPECT_THAT(log.All(), testing::Not(testing::HasSubstr("SECRET")));
}

void SDKTest::Relaunch() {
    Restart();
    PlatformAPISetting::Channel = ChannelType::Qihoo;  // Which no adapter records.
    android.emplace();
    u8 = Host::InstallService<Host::ScriptedU8Sdk>();
    apple = Host::InstallService<Host::ScriptedSignInWithApple>();
    shareSheet = Host::InstallService<Host::ScriptedShareSheet>();
    gameCenter = Host::InstallService<Host::ScriptedGameCenter>();
    playFab = Host::InstallService<Host::ScriptedPlayFab>();
    apple->Answer.UserInfo = {.UserId = "a1", .AuthorizationCode = "SECRET-code", .IdentityToken = "SECRET-id"};
    playFab->Session = {.UserId = "f1", .EntityToken = "SECRET-entity"};

    const auto config = Host::CreateAsset<QuorCommon::BuildConfig>("BuildConfig");
    config->PlatformSource = 71;
    Host::Resources::Add("BuildConfig", config);
}

void SDKTest::Initialise() {
    const auto channel = SDKManager::SDKChannel;
    if (const auto xiaomi = std::dynamic_pointer_cast<XiaomiChannel>(channel)) {
        xiaomi->SetMiAppId("app");
        xiaomi->SetMiAppKey("SECRET-key");
    }
    SDKManager::PreCall();
    const auto init = SDKManager::Init();
    if (std::dynamic_pointer_cast<BilibiliChannel>(channel)) {
        Send("OnGSCSdkCallback", R"({"callbackType":"init","code":10010,"data":""})");
    } else if (!init.IsDone()) {
        Send("onInitCallBack",
             std::dynamic_pointer_cast<SingletonChannel>(channel) ? R"({"code":10010,"data":""})" : "0");
    }
    EXPECT_TRUE(init.Result().Success);
    TakeCalls();
}

void SDKTest::SignIn() {
    SDKManager::SetAccountInfo(std::make_shared<AccountInfo>(AccountInfo{.Token = "SECRET-0", .UserId = "u0"}));
}

void SDKTest::Send(std::string message, std::string text) {
    android->Send(std::move(message), std::move(text));
    RunFrames();
}

SDKTest::Texts SDKTest::TakeCalls() {
    Texts calls = android->TakeCalls();
    std::ranges::move(u8->TakeCalls(), std::back_inserter(calls));
    return calls;
}

std::string SDKTest::Outcome(const Task<>& task) {
    return OutcomeOf(task, [&] {
        task.Result();
        return "done";
    });
}

std::string SDKTest::Outcome(const Task<bool>& task) {
    return OutcomeOf(task, [&] { return task.Result() ? "true" : "false"; });
}

std::string SDKTest::Outcome(const Task<ChannelResult>& task) {
    return OutcomeOf(task, [&] { return (task.Result().Success ? "true:" : "false:") + task.Result().Message; });
}

std::string SDKTest::Outcome(const Task<std::shared_ptr<AccountInfo>>& task) {
    return OutcomeOf(task, [&] { return Show(task.Result()); });
}

std::string SDKTest::SignedIn() {
    return Show(SDKManager::AccountInfo());
}

}  // namespace QuorPlatform
