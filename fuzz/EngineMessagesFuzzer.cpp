// Engine messages to every channel, between the game's own calls.
//
// The first two bytes pick the channel and the player's choice. Each line after them is one step: its first byte picks
// a message ('a' and on), a call of the game ('A' and on) or another channel, and the rest is the text.

#include <array>

#include "Fuzzing.h"
#include "Host/Engine/Resources.h"
#include "Host/Mobile/ScriptedAndroid.h"
#include "Host/Mobile/ScriptedServices.h"
#include "Host/Mobile/ScriptedU8Sdk.h"
#include "QuorPlatform/SDK/Channels/AligamesChannel.h"
#include "QuorPlatform/SDK/Channels/BilibiliChannel.h"
#include "QuorPlatform/SDK/Channels/DownjoyChannel.h"
#include "QuorPlatform/SDK/Channels/FirebaseChannel.h"
#include "QuorPlatform/SDK/Channels/HuaweiChannel.h"
#include "QuorPlatform/SDK/Channels/HykbChannel.h"
#include "QuorPlatform/SDK/Channels/M4399Channel.h"
#include "QuorPlatform/SDK/Channels/MgtvChannel.h"
#include "QuorPlatform/SDK/Channels/OppoChannel.h"
#include "QuorPlatform/SDK/Channels/PlayfabChannel.h"
#include "QuorPlatform/SDK/Channels/TaptapChannel.h"
#include "QuorPlatform/SDK/Channels/U8Channel.h"
#include "QuorPlatform/SDK/Channels/VexaChannel.h"
#include "QuorPlatform/SDK/Channels/VivoChannel.h"
#include "QuorPlatform/SDK/Channels/XiaomiChannel.h"
#include "QuorPlatform/SDK/Channels/YsChannel.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace {

using namespace QuorPlatform;

// The order is part of the input format, since a step's first byte picks by position: 'a' sends
// onInitCallBack, 'n' sends OnGetOAID, and 'o' wraps round to the first. Adding or moving a name
// changes what saved inputs do.
constexpr std::array Messages = {
    "onInitCallBack",  "LoginCallback",    "onLogoutCallBack",     "OnPayCallback",
    "onShareCallBack", "OnGSCSdkCallback", "OnAligameSdkCallback", "OnVivoResendOrderCallback",
    "OnVersionBack",   "onExitSucc",       "onExitCanceled",       "onCreateOrderSucc",
    "onPayUserExit",   "OnGetOAID"};

// Makes an adapter and fills in the ids that its type takes through a constructor or setters. The
// result type is the same for each adapter, so the instantiations fit into one array of functions.
template <class Adapter>
std::shared_ptr<BaseChannel> New() {
    if constexpr (std::same_as<Adapter, HykbChannel>) {
        return std::make_shared<HykbChannel>("1");
    } else {
        const auto channel = std::make_shared<Adapter>();
        if constexpr (std::same_as<Adapter, XiaomiChannel>) {
            channel->SetMiAppId("1");
            channel->SetMiAppKey("1");
        } else if constexpr (std::same_as<Adapter, HeishaChannel>) {
            channel->SetAppId("1");
            channel->SetAppKey("1");
        }
        return channel;
    }
}

// Holds makers, not channels, so that each installation starts with a fresh adapter. Position
// counts here as well: 'a' gives U8Channel, 'q' gives PlayfabChannel, and 'r' starts over.
constexpr std::array Channels = {New<U8Channel>,       New<VexaChannel>,   New<AligamesChannel>, New<BilibiliChannel>,
                                 New<HuaweiChannel>,   New<XiaomiChannel>, New<HeishaChannel>,   New<DownjoyChannel>,
                                 New<FirebaseChannel>, New<VivoChannel>,   New<OppoChannel>,     New<YsChannel>,
                                 New<TaptapChannel>,   New<M4399Channel>,  New<HykbChannel>,     New<MgtvChannel>,
                                 New<PlayfabChannel>};

/// The engine logs what a message handler or a dropped task raises, so that is where a foreign exception shows.
class StrictLog final : public Host::ILogHandler {
    void LogFormat(Host::LogType, const Host::Object*, std::string_view, std::span<const std::string_view>) override {}

    void LogException(const std::exception& exception, const Host::Object*) override {
        Expect(dynamic_cast<const Host::Error*>(&exception) != nullptr, "only the framework's own errors are raised");
    }
};

/// The place of a byte in a table whose first entry is the letter 'a'.
std::size_t Pick(char byte, std::size_t count) {
    // The cast comes before the remainder, so a byte below 'a' still gives a valid index: '!' is
    // 33, 33 - 97 is -64, which becomes 192, and 192 % 14 is 10.
    return static_cast<unsigned char>(byte - 'a') % count;
}

// Replaces the current channel. The login question is answered at once with a completed task, so
// no step waits for a dialog; the choice is captured by value because the hook outlives this call.
void InstallChannel(char kind, char choice) {
    const auto channel = Channels[Pick(kind, Channels.size())]();
    channel->WaitUserChoose = [choice] {
        return Host::CompletedTask(static_cast<UserLoginApproach>(Pick(choice, 24)));
    };
    SDKManager::SDKChannel = channel;
    SDKManager::PreCall();
}

// Needs a live engine, and must run before the first channel is installed. The strict log goes in
// first, so that it also sees what the rest of the set-up logs.
void SetUpPhone() {
    Host::Log::SetHandler(std::make_shared<StrictLog>());
    Host::InstallService<Host::ScriptedU8Sdk>();
    Host::InstallService<Host::ScriptedSignInWithApple>();
    Host::InstallService<Host::ScriptedShareSheet>();
    Host::InstallService<Host::ScriptedPlayFab>();
    Host::Resources::Add("BuildConfig", Host::CreateAsset<QuorCommon::BuildConfig>("BuildConfig"));

    AligamesChannel::AliGameId = M4399Channel::GAME_KEY = 1;
    BilibiliChannel::merchant_id = BilibiliChannel::app_id = BilibiliChannel::server_id = "1";
    BilibiliChannel::app_key = VivoChannel::appId = OppoChannel::appSecret = "1";
}

// Runs the finish callback and looks at a payment only if that callback is what ended it: such a
// payment must give false. One that was done before may rightly have been paid, and one that still
// waits has no result to read.
void GiveUp(const std::optional<Task<bool>>& payment) {
    const bool wasWaiting = payment && !payment->IsDone();
    Host::Log::Guard(SDKManager::OnFinishCallBack);
    if (wasWaiting && payment->IsDone()) {
        Host::Log::Guard([&] { Expect(!payment->Result(), "giving up is never paid"); });
    }
}

}  // namespace

void Fuzz(std::string_view input) {
    // Both bytes are read below, and substr(2) on a shorter input would throw std::out_of_range,
    // which counts as a finding.
    if (input.size() < 2) {
        return;
    }
    Host::Engine engine(FuzzingOptions());
    const Host::ScriptedAndroid android;
    SetUpPhone();
    InstallChannel(input[0], input[1]);
    SDKManager::Init();

    // Empty until the first pay step. A later one replaces it, so GiveUp judges only the latest
    // payment.
    std::optional<Task<bool>> payment;
    for (const std::string& line : Host::Split(input.substr(2), '\n')) {
        if (line.empty()) {
            continue;
        }
        const std::string text = line.substr(1);
        switch (line[0]) {
            case 'A':
                SDKManager::Init();
                break;
            case 'B':
                SDKManager::Login();
                break;
            case 'C':
                SDKManager::Logout();
                break;
            case 'D':
                payment = SDKManager::Pay(Host::Split(text, ','));
                break;
            case 'E':
                payment = SDKManager::Pay(6, "order", text);
                break;
            case 'F':
                SDKManager::ShareImage(Host::Split(text, ','));
                break;
            case 'G':
                GiveUp(payment);
                break;
            case 'H':
                // The last byte names the new channel, and the player's choice stays that of the
                // whole input. A line with nothing but 'H' picks by the 'H' itself: 72 - 97
                // becomes 231, and 231 % 17 is 10, the OppoChannel.
                InstallChannel(line.back(), input[1]);
                break;
            default:
                android.Send(Messages[Pick(line[0], Messages.size())], text);
        }
        // A frame after each step lets waiting tasks go on before the next step arrives.
        engine.Frame(0.02f);
    }
    GiveUp(payment);
    // The static pointer would otherwise keep this channel alive after the engine is gone and
    // carry it into the next input.
    SDKManager::SDKChannel = nullptr;
}
