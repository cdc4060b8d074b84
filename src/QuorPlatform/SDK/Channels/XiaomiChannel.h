#pragma once

#include "QuorPlatform/SDK/Channels/SingletonChannel.h"

namespace QuorPlatform {

/// The one body of the Xiaomi and Black Shark adapters. The game sets the app id and key before `Init`.
class XiaomiFamilyChannel : public SingletonChannel {
public:
    ChannelType Channel() const override { return _store.Type; }
    Task<ChannelResult> Init() override;
    Task<bool> Pay(std::vector<std::string> paramList) override;
    using BaseChannel::Pay;
    void OnPayCallback(const std::string& ret) override;

    /// Tells the SDK that the player has accepted the user agreement.
    void AgreedUserAgreement();

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;

    struct Store {
        ChannelType Type;
        const char* ClassSuffix;
        const char* LogName;
        const char* MissingSettingMessage;
        int PayArgumentCount;
    };

    explicit XiaomiFamilyChannel(const Store& store)
        : SingletonChannel(store.ClassSuffix, store.LogName), _store(store) {}

    std::string _appId;
    std::string _appKey;

private:
    Store _store;
};

/// The Xiaomi store. A pay list is the product id, the order id and an extra JSON text.
class XiaomiChannel : public XiaomiFamilyChannel {
public:
    XiaomiChannel() : XiaomiFamilyChannel(Xiaomi) {}

    static Host::AndroidObject SDK_JO() { return Singleton(Xiaomi.ClassSuffix); }
    static void SetSDK() { FetchSingleton(Xiaomi.ClassSuffix); }

    const std::string& MiAppId() const { return _appId; }
    void SetMiAppId(std::string value) { _appId = std::move(value); }
    const std::string& MiAppKey() const { return _appKey; }
    void SetMiAppKey(std::string value) { _appKey = std::move(value); }

private:
    static constexpr Store Xiaomi{.Type = ChannelType::Xiaomi,
                                  .ClassSuffix = ".XiaomiSDK",
                                  .LogName = "XIAOMI",
                                  .MissingSettingMessage = "set MiAppId && MiAppKey before use!",
                                  .PayArgumentCount = 3};
};

/// The Black Shark store. A pay list is the signed order as one JSON text.
class HeishaChannel : public XiaomiFamilyChannel {
public:
    HeishaChannel() : XiaomiFamilyChannel(Heisha) {}

    static Host::AndroidObject SDK_JO() { return Singleton(Heisha.ClassSuffix); }
    static void SetSDK() { FetchSingleton(Heisha.ClassSuffix); }

    const std::string& AppId() const { return _appId; }
    void SetAppId(std::string value) { _appId = std::move(value); }
    const std::string& AppKey() const { return _appKey; }
    void SetAppKey(std::string value) { _appKey = std::move(value); }

private:
    static constexpr Store Heisha{.Type = ChannelType::Heisha,
                                  .ClassSuffix = ".HeishaSDK",
                                  .LogName = "HEISHA",
                                  .MissingSettingMessage = "set AppId && AppKey before use!",
                                  .PayArgumentCount = 1};
};

}  // namespace QuorPlatform
