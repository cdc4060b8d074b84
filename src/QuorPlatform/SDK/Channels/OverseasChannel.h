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

    Task<std::shared_ptr<AccountInfo>> Login() override;
    Task<bool> Logout() override;
    void Update() override;

    /// Blocks until the push server has answered.
    void BindDevice(const std::string& userid, std::int32_t serverIndex) override;

    void OnInitCallback(const std::string& ret) override;
    void OnLoginCallback(const std::string& ret) override;

    // The login paths. Those of Facebook and Game Center give no account.
    virtual Task<std::shared_ptr<AccountInfo>> DoGoogleLogin() = 0;
    virtual Task<std::shared_ptr<AccountInfo>> DoSignInWithApple() = 0;
    virtual Task<std::shared_ptr<AccountInfo>> DoVexaGuestLogin() = 0;
    Task<std::shared_ptr<AccountInfo>> DoFacebookLogin();
    Task<std::shared_ptr<AccountInfo>> DoGameCenterLogin();

    /// For the game to call, at start-up or from `NeedGameCenterAction`. The outcome goes to `OnGameCenterInit`.
    void AuthenticateGameCenter();
    virtual void OnGameCenterInit(bool success);

    /// Takes the Sign in with Apple plug-in's answer.
    void SignInWithAppleComplet(const Host::AppleSignInAnswer& args) { signInWithApple->Complete(args); }

protected:
    /// Runs in each login between the player's choice and its path.
    virtual void OnApproachChosen() {}

    /// The channel type that stands for the player's choice. Raises for a choice that is none of the five.
    ChannelType ProviderOfApproach() const;

    /// The activity's Google sign-in. A success leaves its token in `_googleIdToken`.
    Task<bool> SignInAtGoogle();

    /// Every push envelope names that channel from then on.
    static void StartPushClient(ChannelType channel);

    UserLoginApproach _userLoginApproach = UserLoginApproach::VexaGuest;
    std::string _googleIdToken;
    const std::shared_ptr<AppleSignIn> signInWithApple = std::make_shared<AppleSignIn>();

private:
    bool _gameCenterIsAuthenticating = false;
    bool _gameCenterInitSuccess = false;
};

}  // namespace QuorPlatform
