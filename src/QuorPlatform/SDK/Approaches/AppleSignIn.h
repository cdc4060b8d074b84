#pragma once

#include <memory>
#include <optional>

#include "Host/Engine/Task.h"
#include "Host/Mobile/SignInWithApple.h"
#include "QuorPlatform/Core/AccountInfo.h"
#include "QuorPlatform/HostTypes.h"
#include "QuorPlatform/SDK/ChannelLogin.h"

namespace QuorPlatform {

/// A channel's use of the Sign in with Apple plug-in, which it takes up at the first sign-in and then keeps.
class AppleSignIn : public std::enable_shared_from_this<AppleSignIn> {
public:
    /// Asks the plug-in and waits for the answer to this very call. None when that is an error. An overtaken `login`
    /// ends as the answer comes.
    Task<std::optional<Host::AppleUserInfo>> SignIn(ChannelLogin login);

    /// `SignIn`, as an account whose token is what the platform needs to check the sign-in with Apple.
    Task<std::shared_ptr<AccountInfo>> SignInAsAccount(ChannelLogin login);

    /// Takes an answer for the newest sign-in.
    void Complete(const Host::AppleSignInAnswer& answer);

    /// The owner calls it each frame, since the plug-in answers there.
    void Update();

private:
    using AnswerSlot = std::optional<Host::AppleSignInAnswer>;

    static void Take(const Host::AppleSignInAnswer& answer, AnswerSlot& slot);

    std::shared_ptr<Host::ISignInWithApple> _plugIn;
    std::shared_ptr<AnswerSlot> _newest = std::make_shared<AnswerSlot>();
};

}  // namespace QuorPlatform
