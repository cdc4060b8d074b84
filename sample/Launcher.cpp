// The example to copy: each step of a game's start-up, in the order in which `Launch` takes them at the end.

#include "Launcher.h"

#include "ExcelModelBase/ConfigBase.h"
#include "ExcelModelBase/ExcelMetaData.h"
#include "Host/Engine/Assets/TextAsset.h"
#include "Host/Engine/Device.h"
#include "Host/Engine/Preferences.h"
#include "Host/Engine/Time.h"
#include "Host/Engine/Waits.h"
#include "QuorAssetContainer/AssetBundleManager.h"
#include "QuorAssetContainer/BundleAssetContainer.h"
#include "QuorCommon/Threading/MainThreadSynchronizer.h"
#include "QuorCommon/Timers/TimerExtension.h"
#include "QuorCommon/Utils/DeviceEnvironment.h"
#include "QuorDebugconsole/CustomLogHandler.h"
#include "QuorDebugconsole/DebugConsole.h"
#include "QuorPlatform/Core/AntiAddictController.h"
#include "QuorPlatform/Core/PlatformInterface.h"
#include "QuorPlatform/SDK/Channels/U8Channel.h"
#include "QuorPlatform/SDK/SDKManager.h"
#include "QuorVersionFlow/PatchedBundleLoader.h"
#include "QuorVersionFlow/VersionFlow.h"
#include "Terminal.h"

namespace Sample {
namespace {

using namespace QuorCommon;
using namespace QuorPlatform;
using Host::Format;

// The same amount goes into the purchase check, the order and the payment, so the verdict covers
// what is charged.
constexpr int PriceInYuan = 6;

/// A platform operation never fails its task over the network or the server: the output says how it went.
void RequireSuccess(std::string_view step, const IPlatformOutput& output) {
    if (!PlatformInterface::IsSuccess(output)) {
        throw Host::Error(Format("{0} failed with code {1}: {2}", step, output.RetCode(), output.RetDesc()));
    }
}

// Launch prints this before the version flow and RunVersionFlow after it, so the two lines show
// whether a patch took over from the package.
std::string LocalVersion() {
    const LocalVersionInfo local = VersionFlow::GetLocalVersion();
    return Format("{0}, from the {1}", local.Obj, local.IsFromPatch ? "patch" : "package");
}

// The check runs first, because the summary and the rating report on it.
void RateDevice() {
    DeviceEnvironment::CheckPerformance();
    Host::Log::Info(DeviceEnvironment::GetSummary());
    PrintStep("console", Format("RateDevice: {0}", DeviceEnvironment::PerformanceRating()));
}

// Registers the command in the callback of Init and then runs it by name, the way a typed line
// would, so a failed registration shows at start-up.
void SetUpConsole() {
    CustomLogHandler::Init();
    DebugConsole::Init([](DebugConsole& console) {
        console.RegisterCommands({{"RateDevice", RateDevice, DebugConsoleItemAttribute("Rate the device", true)}});
    });
    DebugConsole::GetInstance()->SetupConsole();
    DebugConsole::ExecuteCommand("RateDevice");
}

// Fills the static settings that the platform's requests read, so it must run before the first
// request, which is the activation report. One address serves all six entries; they differ only in
// the service version, and both report servers use the account server's.
void ApplySettings(const Deployment& deployment) {
    using Setting = PlatformAPISetting;
    Setting::ClientId = deployment.ClientId;
    Setting::ClientSecret = deployment.ClientSecret;
    Setting::Salt = deployment.Salt;
    Setting::ZoneName = deployment.ConfigName();
    Setting::AccountServerInfo.emplace(deployment.PlatformUrl, Setting::AccountSvrVersion);
    Setting::LoginServerInfo.emplace(deployment.PlatformUrl, Setting::LoginSvrVersion);
    Setting::ServiceCenterServerIp.emplace(deployment.PlatformUrl, Setting::ServiceCenterSvrVersion);
    Setting::AppsFlyerReportServerIp.emplace(deployment.PlatformUrl, Setting::AccountSvrVersion);
    Setting::ChinaReportServerIp.emplace(deployment.PlatformUrl, Setting::AccountSvrVersion);
    Setting::PayServerInfo.emplace(deployment.PlatformUrl, Setting::PaySvrVersion);
    PrintStep("settings", Format("client \"{0}\" at {1}", deployment.ClientId, deployment.PlatformUrl));
}

// PreCall must come first, as the channel is read right after it. The cast is not checked at run
// time, so the build's channel has to be a U8Channel. The AdType stored here is what
// ReportActivation sends.
std::shared_ptr<U8Channel> StartStoreSdk() {
    SDKManager::PreCall();
    const auto channel = std::static_pointer_cast<U8Channel>(SDKManager::SDKChannel);
    SDKManager::BuildConfig()->AdType = channel->getDynamicStringParams("AdType");
    PrintStep("store SDK", Format("U8 channel {0}, source {1}", channel->U8CurChannel(), SDKManager::SourceId));
    return channel;
}

/// Gives whether the platform has the report. When it does not, the next start tries again.
Task<bool> ReportActivation() {
    const std::string key = "ActivationReported";
    if (Host::Preferences::GetInt(key) == 1) {
        PrintStep("activation", "reported at an earlier start");
        co_return true;
    }
    const auto report = co_await PlatformInterface::ReportActivate(SDKManager::BuildConfig()->AdType, "");
    // A failure is returned, not raised, so that the start-up can go on; Launch raises it at the
    // very end.
    if (!PlatformInterface::IsSuccess(report)) {
        PrintStep("activation", Format("failed with code {0}: {1}", report.RetCode(), report.RetDesc()));
        co_return false;
    }
    // Written only after the platform has confirmed, and saved at once. A crash between the two
    // repeats the report at the next start instead of losing it.
    Host::Preferences::SetIntAndSave(key, 1);
    PrintStep("activation", "reported");
    co_return true;
}

// Takes the deployment as a shared pointer by value, so the coroutine owns a share of it while it
// is suspended. Both SDK hooks have to be in place before Start.
Task<> RunVersionFlow(std::shared_ptr<Deployment> deployment) {
    VersionFlow::OnGetOverridePkgUrlFunc = SDKManager::GetOverridePkgUrl;
    VersionFlow::OnCustomForceUpdateFunc = SDKManager::CustomForceUpdate;
    // Captures nothing and looks up the build configuration at each step, so it can be called
    // later without depending on this coroutine's locals.
    const auto reportStep = [](const std::string& step, std::int64_t milliseconds) {
        PlatformInterface::NewUserReport(SDKManager::BuildConfig()->BundleVersion, "release", step, milliseconds);
    };
    const std::string channelTag = SDKManager::BuildConfig()->ChannelTag.value_or("");
    const auto view = std::make_shared<TerminalVersionView>();
    if (!co_await VersionFlow::Start(deployment, channelTag, view, /*isPendingRelease=*/false, nullptr, reportStep)) {
        throw Host::Error("the version flow failed");
    }
    PrintStep("version flow", LocalVersion());
}

Task<> InitChannel() {
    const ChannelResult result = co_await SDKManager::Init();
    // A channel reports failure in its result instead of raising it, so without this test the
    // sign-in would run on a channel that never started.
    if (!result.Success) {
        throw Host::Error("the channel did not start: " + result.Message);
    }
    PrintStep("channel", Format("{0}, area {1}", PlatformAPISetting::Channel, SDKManager::AreaId));
}

// Sets the three hooks, then lets Login drive them: choose the way, give the account, show the
// answer. The hooks stay on the channel, so they hold copies of the player and a shared pointer to
// the last answer, never references to this coroutine's locals.
Task<> SignIn(std::shared_ptr<U8Channel> channel, VexaLoginUserInput player) {
    // A game shows a dialog in each of these hooks, and `Login` asks until the player succeeds. Nobody can type a
    // better password here, so the second question ends it.
    const auto lastAnswer = std::make_shared<std::optional<Login::Output>>();
    // The first call finds no answer yet and chooses the account login. A second call means that
    // Login is asking again, and it ends the sign-in with an error instead of looping for ever.
    channel->WaitUserChoose = [lastAnswer] {
        if (*lastAnswer) {
            RequireSuccess("the sign-in", **lastAnswer);
            // Reached only when the platform accepted the account and Login still asked again, so
            // the refusal came after the platform's answer.
            throw Host::Error("the store refused the sign-in");
        }
        return Host::CompletedTask(UserLoginApproach::VexaAccount);
    };
    channel->StartVexaLogin = [player] { return Host::CompletedTask(std::optional(player)); };
    channel->ShowVexaLoginTip = [lastAnswer](Login::Output output) {
        *lastAnswer = std::move(output);
        return Host::CompletedTask();
    };
    co_await SDKManager::Login();
    PrintStep("login", Format("{0} is user {1}", player.Account, SDKManager::RawUserId()));
}

Task<> ListServers() {
    // Needs a finished sign-in, which provides the user id and the token.
    const auto account = SDKManager::AccountInfo();
    const Host::Device& device = Host::Device::Current();
    const auto list = co_await PlatformInterface::Serverlist(
        "sample", PlatformAPISetting::ZoneName, account->UserId, account->Token, device.Model, device.UniqueIdentifier,
        SDKManager::SourceId, PlatformAPISetting::Platform(), VersionFlow::GetLocalVersion().Obj.ToString(),
        SDKManager::AreaId);
    RequireSuccess("the server list", list);
    // Only an answer that passed the check above may update the account.
    account->RefreshByAPIOutput(list);

    std::vector<Text> names;
    // A missing list counts as an empty one, and the step then prints "empty".
    for (const auto& server : list.serverlist.value_or(std::vector<ServerList::ServerInfo>())) {
        names.push_back(server.serverName);
    }
    PrintStep("server list", names.empty() ? "empty" : Host::Join(names, ", "));
}

Task<> CheckAntiAddiction() {
    // A game also sets `AntiAddictHandler`, for the players who have yet to bind an identity card.
    AntiAddictController::Enabled = true;
    // The flow has to finish first, since the purchase check below judges by what it learned about
    // the player.
    RequireSuccess("the anti-addiction check", co_await AntiAddictController::StartAntiAddictFlow());
    const auto verdict = AntiAddictController::CanPurchaseThisItem(PriceInYuan);
    if (verdict != AntiAddictController::RetCode::Success) {
        throw Host::Error(Format("the player may not pay: {0}", verdict));
    }
    PrintStep("anti-addiction", Format("may pay {0} yuan", PriceInYuan));
}

// Pays in three steps, each fed by the one before: the platform creates an order, its order_uid
// gets an Alipay order, and the unified data of that goes to the SDK. A false from the SDK means
// unpaid and becomes an error.
Task<> Pay() {
    const auto order =
        co_await PlatformInterface::CreatePayOrder(SDKManager::AccountInfo()->UserId, "gems-60", "AliPay", 1,
                                                   SDKManager::SourceId, Host::Device::Current().Model, PriceInYuan);
    RequireSuccess("the order", order);
    const auto alipay = co_await PlatformInterface::AliPayUnifiedorder(order.order_uid);
    RequireSuccess("the Alipay order", alipay);
    if (!co_await SDKManager::Pay(PriceInYuan, alipay.unifiedData.value_or(""), "AliPay")) {
        throw Host::Error(Format("{0} was not paid", order.order_uid));
    }
    PrintStep("payment", Format("{0} paid", order.order_uid));
}

Task<> UseAssets() {
    // The loader must be set before the manifest is loaded through it, and the manifest before a
    // container asks for assets.
    AssetBundleManager::SetupLoader(std::make_shared<VersionFlow::AssetBundleLoader>());
    AssetBundleManager::LoadManifest();
    const auto ui = std::make_shared<BundleAssetContainer>("UI");
    ui->EnableSceneObjectPool();

    const auto greeting = co_await ui->GetAssetAsync<Host::TextAsset>("Greeting");
    PrintStep("asset", '"' + greeting->Content + '"');

    const auto card = ui->GetAsset<SceneObject>("Card");
    ui->ReleaseToSceneObjectPool(card);
    co_await Host::NextFrame();  // The pool takes it back after this frame's updates.
    // Asks for the same asset again and compares identity: the object released above means that
    // the pool works, a different one means a new copy.
    const bool isReused = ui->GetAsset<SceneObject>("Card") == card;
    PrintStep("pool", Format("{0} handed out, then {1}", card->Name(), isReused ? "reused" : "copied again"));
}

// A record that can be looked up by id or by name. GetKey gives the value for a key's name; a name
// that is no key, such as "speed", gives the null key.
struct Hero : ExcelModelBase::ConfigBase {
    std::int32_t id = 0;
    std::string name;
    float speed = 0;

    ExcelModelBase::ConfigKey GetKey(std::string_view keyName) const override {
        if (keyName == "id") {
            return id;
        }
        return keyName == "name" ? ExcelModelBase::ConfigKey(name) : nullptr;
    }
};

void LookUpConfig() {
    // Five heading rows come before the records: shown names, an empty row, field names, marks and
    // types. The columns marked "ck" serve as keys below, and the one marked "c" is plain data.
    const ExcelModel::Sheet sheet = {
        {"Number", "Shown name", "Metres a second"},
        {"", "", ""},
        {"Id", "Name", "Speed"},
        {"ck", "ck", "c"},
        {"int", "string", "float"},
        {"1", "Knight", "2.5"},
        {"2", "Ranger", "4"},
    };
    const auto table = ExcelModel::ExcelMetaData::Parse("Hero", sheet, "en");
    table.CheckDataValid("Hero");

    std::vector<std::shared_ptr<Hero>> records;
    for (const auto& row : table.m_parsedFieldContent) {
        Hero& hero = *records.emplace_back(std::make_shared<Hero>());
        // The alternative must match the type row, int, string or float. Another type makes
        // std::get throw, and an unknown field makes at throw. The field names are asked for in
        // lower case, although the sheet writes "Id".
        hero.id = std::get<std::int32_t>(row.at("id"));
        hero.name = std::get<std::string>(row.at("name"));
        hero.speed = std::get<float>(row.at("speed"));
    }
    const ExcelModelBase::MultiKeyDictionary<Hero> heroes(records, table.m_keyFieldName);
    // The key's type counts as well: id takes the number 2 and finds the Ranger, name takes the
    // text "Knight" and finds the speed 2.5.
    PrintStep("config", Format("hero 2 is the {0}; the Knight's speed is {1}", heroes["id"][2]->name,
                               heroes["name"]["Knight"]->speed));
}

Task<> RunTimer() {
    // Taken before the wait, so the difference is the number of frames that the delay spanned:
    // about ten at 0.02 seconds a frame.
    const std::int64_t firstFrame = Host::Time::FrameCount();
    const Timer::State end = co_await Timer::DelayAction(0.2f);
    PrintStep("timer", Format("{0} after {1} frames", end, Host::Time::FrameCount() - firstFrame));
}

// The purchase check goes before the payment, and the logout comes last because the payment needs
// the account.
Task<> Play() {
    co_await CheckAntiAddiction();
    co_await Pay();
    co_await UseAssets();
    LookUpConfig();
    co_await RunTimer();
    co_await SDKManager::Logout();
    PrintStep("logout", "signed out");
}

}  // namespace

// Runs the steps one after another, and the first error ends the start-up. The console and the
// settings come before the store SDK and the first request. The stages of Until are compared by
// order: a value below Login stops after the version flow, Login stops after the server list, and
// End plays on to the logout.
Task<> Launch(std::shared_ptr<Deployment> deployment, VexaLoginUserInput player, Until until) {
    PrintStep("main thread", Format("captured as thread {0}", MainThreadSynchronizer::MainThreadId()));
    PrintStep("local version", LocalVersion());
    SetUpConsole();
    ApplySettings(*deployment);
    const auto channel = StartStoreSdk();
    const bool isActivated = co_await ReportActivation();
    co_await RunVersionFlow(deployment);
    if (until >= Until::Login) {
        co_await InitChannel();
        co_await SignIn(channel, player);
        co_await ListServers();
    }
    if (until == Until::End) {
        co_await Play();
    }
    // A lost report keeps nobody from playing, so it counts only now.
    if (!isActivated) {
        throw Host::Error("the activation was not reported");
    }
}

}  // namespace Sample
