#pragma once

#include <memory>
#include <string>

#include "Host/System/Callback.h"
#include "QuorPlatform/SDK/BaseChannel.h"

namespace QuorPlatform {

/// One way for the player to sign in.
class ISDKUserApproach {
public:
    virtual ~ISDKUserApproach() = default;

    virtual Task<ChannelResult> Init() = 0;

    /// Null when it gave no account.
    virtual Task<std::shared_ptr<AccountInfo>> Login() = 0;
    virtual Task<bool> Logout() = 0;
};

/// An approach borrows its channel's starters, so that the channel's answers end its waits.
class BaseUserApproach : public ISDKUserApproach, public std::enable_shared_from_this<BaseUserApproach> {
public:
    template <class T>
    using Starter = Host::Callback<Task<T>(const HostAction&)>;

    /// The approach for WeChat, Alipay, Sign in with Apple, a platform account or a platform guest; otherwise null.
    static std::shared_ptr<BaseUserApproach> GetApproch(const std::shared_ptr<BaseChannel>& baseChannel,
                                                        UserLoginApproach userLoginApproach,
                                                        Starter<ChannelResult> init, Starter<ChannelResult> login,
                                                        Starter<bool> logout);

    /// The starters are only used while the channel lives, so they may point at it. An approach may be kept and serve
    /// one login after another: each `Login` runs for the login that calls it.
    void SetInitFun(const std::shared_ptr<BaseChannel>& baseChannel, Starter<ChannelResult> init,
                    Starter<ChannelResult> login, Starter<bool> logout);

    // These raise a `Host::NotImplementedError`.
    Task<ChannelResult> Init() override;
    Task<std::shared_ptr<AccountInfo>> Login() override;
    Task<bool> Logout() override;

protected:
    /// The channel, for a login to hold while it runs. Raises when it is gone or of another kind.
    template <class Adapter = BaseChannel>
    std::shared_ptr<Adapter> HoldChannel() const {
        auto channel = std::dynamic_pointer_cast<Adapter>(_BaseChannel.lock());
        return Host::Require(channel, "The approach's channel");
    }

    /// Calls a static method of `StaticCallJavaClass`.
    void StaticCall(const std::string& funcName, const Host::AndroidArguments& args = {}) const;

    Starter<ChannelResult> _Init;
    Starter<ChannelResult> _Login;
    Starter<bool> _Logout;
    std::string StaticCallJavaClass;

private:
    std::weak_ptr<BaseChannel> _BaseChannel;  // Weak, since the channel keeps its approach.
};

}  // namespace QuorPlatform
