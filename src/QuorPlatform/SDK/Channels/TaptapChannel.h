#pragma once

#include "QuorPlatform/SDK/Approaches/VexaLogin.h"
#include "QuorPlatform/SDK/BaseChannel.h"

namespace QuorPlatform {

/// The shell of a TapTap build: it holds the game's hooks, and can neither start, log in nor pay.
class TaptapChannel : public BaseChannel {
public:
    VexaLoginForm StartVexaLogin;
    VexaLoginTip ShowVexaLoginTip;
    Host::Callback<void(std::int32_t, const std::string&)> AntiAddictionCallback;

protected:
    UserLoginApproach _userLoginApproach = UserLoginApproach::VexaAccount;
};

}  // namespace QuorPlatform
