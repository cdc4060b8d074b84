#pragma once

#include <string>
#include <string_view>

#include "Host/Mobile/Service.h"
#include "Host/System/Callback.h"

namespace Host {

struct AppleUserInfo {
    std::string UserId;
    std::string AuthorizationCode;
    std::string IdentityToken;
};

struct AppleSignInAnswer {
    std::string Error;  ///< Empty on success.
    AppleUserInfo UserInfo;
};

/// The Sign in with Apple plug-in.
class ISignInWithApple : public Service<ISignInWithApple> {
public:
    static constexpr std::string_view Name = "The Sign in with Apple plug-in";

    using Completion = Callback<void(const AppleSignInAnswer&)>;

    /// The completion runs once: inside this call, or inside a later `Update`.
    virtual void Login(Completion completion) = 0;

    /// The per-frame step, which the plug-in's user must drive.
    virtual void Update() = 0;
};

}  // namespace Host
