#include "QuorPlatform/SDK/Approaches/AppleSignIn.h"

#include "Host/Engine/Log.h"
#include "Host/Engine/Waits.h"
#include "QuorPlatform/SDK/Answers.h"

namespace QuorPlatform {

Task<std::optional<Host::AppleUserInfo>> AppleSignIn::SignIn() {
    const auto self = shared_from_this();
    if (!_plugIn) {
        _plugIn = Host::ISignInWithApple::Current();
    }
    Host::Log::Info("DoSignInWithApple");

    _signInWithAppleComplete = false;  // Before the call, since the answer may come during it.
    _plugIn->Login([weak = weak_from_this()](const Host::AppleSignInAnswer& answer) {
        if (const auto signIn = weak.lock()) {
            signIn->Complete(answer);
        }
    });
    co_await Host::WaitUntil([this] { return _signInWithAppleComplete; });

    Host::Log::Info("DoSignInWithApple Complete");
    co_return error.empty() ? std::optional(appleUserInfo) : std::nullopt;
}

Task<std::shared_ptr<AccountInfo>> AppleSignIn::SignInAsAccount() {
    const auto user = co_await SignIn();
    if (!user) {
        co_return nullptr;
    }
    co_return Answers::NewAccount("", user->UserId + ',' + user->AuthorizationCode + ',' + user->IdentityToken);
}

void AppleSignIn::Complete(const Host::AppleSignInAnswer& answer) {
    _signInWithAppleComplete = true;
    error = answer.Error;
    Host::Log::Info(error);
    if (error.empty()) {
        appleUserInfo = answer.UserInfo;
    }
}

void AppleSignIn::Update() {
    if (_plugIn) {
        _plugIn->Update();
    }
}

}  // namespace QuorPlatform
