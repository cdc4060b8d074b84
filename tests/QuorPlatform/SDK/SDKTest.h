#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Host/Mobile/ScriptedAndroid.h"
#include "Host/Mobile/ScriptedServices.h"
#include "Host/Mobile/ScriptedU8Sdk.h"
#include "QuorPlatform/PlatformTest.h"
#include "QuorPlatform/SDK/Approaches/VexaLogin.h"
#include "QuorPlatform/SDK/BaseChannel.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

/// A game on a phone of stand-ins. Every channel's settings are filled, and are put back afterwards.
///
/// Every token, password and key in these tests holds the word "SECRET", and a test fails when the log does.
class SDKTest : public PlatformTest {
public:
    using Texts = std::vector<std::string>;

    static constexpr char AcceptedLogin[] = R"({"retCode":0,"userId":"p7","token":"SECRET-p","phone":"138",)"
                                            R"("idCard":"110","realName":"Ann","certification":true})";
    static constexpr char RefusedLogin[] = R"({"retCode":104})";

    /// A role in which every field differs.
    static CommonSDKSubmitData Role();

    SDKTest();
    ~SDKTest() override;

    /// Starts the app anew, with nothing left but its files.
    void Relaunch();

    /// Installs a new adapter whose player makes the `choice`, and fills in the account form with `typed`.
    template <class Adapter, class... Args>
    std::shared_ptr<Adapter> Install(Args... args) {
        const auto channel = std::make_shared<Adapter>(args...);
        channel->WaitUserChoose = [this] { return Host::CompletedTask(choice); };
        if constexpr (requires { channel->StartVexaLogin; }) {
            channel->StartVexaLogin = [this] { return Host::CompletedTask(typed); };
            channel->ShowVexaLoginTip = [this](const Login::Output& output) {
                tips.push_back(output.retCode);
                return Host::CompletedTask();
            };
        }
        SDKManager::SDKChannel = channel;
        return channel;
    }

    /// `Install`, `PreCall` and a successful `Init`, whose calls are forgotten.
    template <class Adapter, class... Args>
    std::shared_ptr<Adapter> Start(Args... args) {
        const auto channel = Install<Adapter>(args...);
        Initialise();
        return channel;
    }

    /// Sets an account without a login, so that payments and logouts reach the channel.
    static void SignIn();

    /// Delivers an engine message.
    void Send(std::string message, std::string text);

    /// The calls to the Android side and then those to the U8 SDK, since the last time.
    Texts TakeCalls();

    /// How a task stands: "waits", "raises" and the message, or its value. An account shows as "user id/token".
    static std::string Outcome(const Task<>& task);
    static std::string Outcome(const Task<bool>& task);
    static std::string Outcome(const Task<ChannelResult>& task);
    static std::string Outcome(const Task<std::shared_ptr<AccountInfo>>& task);

    /// Every field of the signed-in account that is not empty, or "none".
    static std::string SignedIn();

    std::optional<Host::ScriptedAndroid> android;
    std::shared_ptr<Host::ScriptedU8Sdk> u8;
    std::shared_ptr<Host::ScriptedSignInWithApple> apple;
    std::shared_ptr<Host::ScriptedShareSheet> shareSheet;
    std::shared_ptr<Host::ScriptedGameCenter> gameCenter;
    std::shared_ptr<Host::ScriptedPlayFab> playFab;

    UserLoginApproach choice = UserLoginApproach::None;
    std::optional<VexaLoginUserInput> typed = VexaLoginUserInput{"ann", "SECRET-pass"};
    std::vector<int> tips;  ///< The return codes that the game was asked to show.

private:
    void Initialise();

    std::shared_ptr<void> _sdkSettings;
};

}  // namespace QuorPlatform
