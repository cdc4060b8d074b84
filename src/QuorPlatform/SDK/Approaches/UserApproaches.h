#pragma once

#include "QuorPlatform/SDK/Approaches/BaseUserApproach.h"

namespace QuorPlatform {

/// Through the publisher's WeChat bridge. The account has a token and no user id.
class DoWeChatUserApproach : public BaseUserApproach {
public:
    Task<std::shared_ptr<AccountInfo>> Login() override;
};

/// Through the publisher's Alipay bridge, with an authorisation text from the platform.
class DoAliPayUserApproach : public BaseUserApproach {
public:
    Task<std::shared_ptr<AccountInfo>> Login() override;
};

// The other three need their channel to be a `VexaChannel`.

class DoSignInWithAppleUserApproach : public BaseUserApproach {
public:
    Task<std::shared_ptr<AccountInfo>> Login() override;

    /// The plug-in's per-frame step.
    void Update();
};

/// Through the game's account form.
class DoVexaUserApproach : public BaseUserApproach {
public:
    Task<std::shared_ptr<AccountInfo>> Login() override;
};

/// Through the game's guest form.
class DoVexaGuestApproach : public BaseUserApproach {
public:
    Task<std::shared_ptr<AccountInfo>> Login() override;
};

}  // namespace QuorPlatform
