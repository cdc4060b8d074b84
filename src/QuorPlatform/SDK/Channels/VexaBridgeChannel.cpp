/*
 * Pays through the Alipay or WeChat bridge in two steps, first starting the bridge and then making
 * the pay call, and turns the bridges' answer texts into results. `_paymentCount` lets a call
 * notice that a newer one has overtaken it. `_bridgeStart` lets giving up or a newer payment end
 * one that has not reached its pay call.
 */
#include "QuorPlatform/SDK/Channels/VexaBridgeChannel.h"

#include "Host/Engine/Log.h"
#include "Host/System/MaskSecrets.h"
#include "QuorPlatform/Core/PlatformAPISetting.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/SDKManager.h"
#include "QuorPlatform/SDK/VexaBridges.h"

namespace QuorPlatform {

// All that differs between the two bridges, so that `PayThrough` can serve both.
struct VexaBridgeChannel::Bridge {
    std::string Class;
    std::string InitMethod;
    Host::AndroidArguments InitArguments;
    std::string PayMethod;
};

Task<bool> VexaBridgeChannel::Pay(std::int32_t /*RmbNum*/, std::string mark, std::string productName) {
    const auto self = shared_from_this();
    // Ending the older payment may run game code that pays again. If this call took number 5 and
    // that code took 6, the check below fails and this call steps aside for the newer one.
    const auto payment = ++_paymentCount;
    OnPayCallback(Answers::Failed);
    if (payment != _paymentCount) {
        co_return false;
    }
    if (productName == "AliPay") {
        co_return co_await PayThrough({.Class = VexaBridges::AlipayClass,
                                       .InitMethod = "initSDK",
                                       .InitArguments = {SDKManager::SceneObjectName},
                                       .PayMethod = "U2A_AppPayUsingZFB"},
                                      mark);
    }
    if (productName == "WeChat") {
        co_return co_await PayThrough({.Class = VexaBridges::WeChatClass,
                                       .InitMethod = "U2A_RegistAppIDtoWX",
                                       .InitArguments = {VexaBridges::WeChatPayAppId, SDKManager::SceneObjectName},
                                       .PayMethod = "U2A_AppPayUsingWX"},
                                      mark);
    }
    co_return false;
}

Task<bool> VexaBridgeChannel::Pay(std::vector<std::string> paramList) {
    const auto self = shared_from_this();
    const auto payment = ++_paymentCount;
    // Ends only a payment that is still waiting for its bridge.
    EndStartingPayment();
    if (payment != _paymentCount) {
        co_return false;
    }
    co_return co_await PayAtStore(std::move(paramList));
}

Task<bool> VexaBridgeChannel::PayThrough(Bridge bridge, std::string mark) {
    StaticCallJavaClass = bridge.Class;
    // A payment is no login's, whatever code pays.
    _bridgeStart = _Init(ChannelLogin(), [&] { StaticCall(bridge.InitMethod, bridge.InitArguments); });
    // The wait is kept in the member before it is awaited, so that `EndStartingPayment` can find
    // it.
    const auto init = co_await *_bridgeStart;
    if (!init.Success) {
        co_return false;
    }
    StaticCallJavaClass = bridge.Class;  // Something else may have taken it during the wait.
    co_return co_await _Pay([&] { StaticCall(bridge.PayMethod, {mark}); });
}

bool VexaBridgeChannel::EndStartingPayment() {
    const bool isStarting = _bridgeStart && !_bridgeStart->IsDone();
    if (isStarting) {
        // Fails the waiting init, so `PayThrough` goes on with no success and returns before its
        // pay call.
        _OnInit([] { return ChannelResult{false, Answers::Failed}; });
    }
    return isStarting;
}

void VexaBridgeChannel::OnInitCallback(const std::string& ret) {
    const ChannelResult result = Answers::InitResult(ret == Answers::Started, ret, "Callback::sdk初始化成功");
    _OnInit([&] { return result; });
}

void VexaBridgeChannel::OnLoginCallback(const std::string& ret) {
    Host::Log::Info("Callback::");  // The text holds the token.
    _OnLogin([&] { return Answers::UnlessFailed(ret); });
}

void VexaBridgeChannel::OnPayCallback(const std::string& ret) {
    // `Channel` raises after a choice that the adapter does not know. The player's payment must end all the same.
    std::exception_ptr failure;
    try {
        PlatformAPISetting::Channel = Channel();
    } catch (...) {
        failure = std::current_exception();
    }
    // Only giving up reaches a payment that has made no pay call. Any other answer is an earlier order's.
    if (ret != Answers::Failed || !EndStartingPayment()) {
        // An answer other than `Failed` skips `EndStartingPayment`, so a late "9000" for an
        // earlier order does not fail a bridge that is just starting.
        _OnPay([&] {
            Host::Log::Info(Host::MaskSecrets(ret));
            return Answers::PairedPayResult(ret, "9000");
        });
    }
    // Raised only now, when the payment has had its answer.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace QuorPlatform
