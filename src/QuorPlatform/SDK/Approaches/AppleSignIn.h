#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Host/Engine/Task.h"
#include "Host/Mobile/SignInWithApple.h"
#include "QuorPlatform/Core/AccountInfo.h"
#include "QuorPlatform/HostTypes.h"

namespace QuorPlatform {

/// A channel's use of the Sign in with Apple plug-in, which it takes up at the first sign-in and then keeps.
class AppleSignIn : public std::enable_shared_from_this<AppleSignIn> {
public:
    /// Asks the plug-in and waits for its answer. None when that is an error.
    Task<std::optional<Host::AppleUserInfo>> SignIn();

    /// `SignIn`, as an account whose token is what the platform needs to check the sign-in with Apple.
    Task<std::shared_ptr<AccountInfo>> SignInAsAccount();

    /// Takes the plug-in's answer.
    void Complete(const Host::AppleSignInAnswer& answer);

    /// The owner calls it each frame, since the plug-in answers there.
    void Update();

private:
    std::shared_ptr<Host::ISignInWithApple> _plugIn;
    bool _signInWithAppleComplete = false;
    std::string error;
    Host::AppleUserInfo appleUserInfo;
};

}  // namespace QuorPlatform
