#pragma once

#include "QuorPlatform/SDK/Approaches/AppleSignIn.h"
#include "QuorPlatform/SDK/BaseChannel.h"

namespace QuorPlatform {

/// What the Firebase and PlayFab adapters share: five ways to sign in, and the push client. Neither has a payment.
///
/// On these channels an init answer is the player's Google id token, so it is not for the log.
class OverseasChannel : public BaseChannel {
public:
    /// The game's hook for a Game Center login while Game Center is not authenticated.
    Host::Callback<void()> NeedGameCenterAction;

    Task<bool> Logout() override;
    void Update() override;

    /// Blocks until the push server has answered.
    void BindDevice(const std::string& userid, std::int32_t serverIndex) override;

    void OnInitCallback(const std::string& ret) override;
    void OnLoginCallback(const std::string& ret) override;

    // The login paths, which the game may also call by itself. Called by code that runs for a login, they continue it;
    // called by code that runs for none, each begins a login of its own. Those of Facebook and Game Center give no
    // account.
    Task<std::shared_ptr<AccountInfo>> DoGoogleLogin() { co_return co_await GoogleLogin(ChannelLogin::Current()); }
    Task<std::shared_ptr<AccountInfo>> DoSignInWithApple() { co_return co_await AppleLogin(ChannelLogin::Current()); }
    Task<std::shared_ptr<AccountInfo>> DoVexaGuestLogin() { co_return co_await GuestLogin(ChannelLogin::Current()); }
    Task<std::shared_ptr<AccountInfo>> DoFacebookLogin();
    Task<std::shared_ptr<AccountInfo>> DoGameCenterLogin() {
        co_return co_await GameCenterLogin(ChannelLogin::Current());
    }

    /// For the game to call, at start-up or from `NeedGameCenterAction`. The newest authentication decides: each of
    /// its reports goes to `OnGameCenterInit`, and those of an older one are ignored.
    void AuthenticateGameCenter();

    /// Takes a report of the newest authentication.
    virtual void OnGameCenterInit(bool success);

    /// Takes the Sign in with Apple plug-in's answer.
    void SignInWithAppleComplet(const Host::AppleSignInAnswer& args) { signInWithApple->Complete(args); }

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;

    /// Runs in each login between the player's choice and its path.
    virtual void OnApproachChosen() {}

    virtual Task<std::shared_ptr<AccountInfo>> GoogleLogin(ChannelLogin login) = 0;
    virtual Task<std::shared_ptr<AccountInfo>> AppleLogin(ChannelLogin login) = 0;
    virtual Task<std::shared_ptr<AccountInfo>> GuestLogin(ChannelLogin login) = 0;

    /// Waits while Game Center authenticates, and asks the game for an authentication that has failed.
    Task<std::shared_ptr<AccountInfo>> GameCenterLogin(ChannelLogin login);

    /// The channel type that stands for the player's choice. Raises for a choice that is none of the five.
    ChannelType ProviderOfApproach() const;

    /// The activity's Google sign-in, for the `login` or for no login. A success leaves its token in `_googleIdToken`.
    Task<bool> SignInAtGoogle(ChannelLogin login);

    /// Every push envelope names that channel from then on.
    static void StartPushClient(ChannelType channel);

    UserLoginApproach _userLoginApproach = UserLoginApproach::VexaGuest;
    std::string _googleIdToken;
    const std::shared_ptr<AppleSignIn> signInWithApple = std::make_shared<AppleSignIn>();

private:
    /// Whether an authentication succeeded, or none while it runs.
    using GameCenterOutcome = std::optional<bool>;

    /// The newest authentication's. None before the first.
    std::shared_ptr<GameCenterOutcome> _gameCenter;
};

}  // namespace QuorPlatform
