#pragma once

#include <string>

namespace QuorPlatform {

/// The publisher's Alipay and WeChat bridges on the Android side, which serve both logins and payments.
struct VexaBridges {
    static constexpr char AlipayClass[] = "com.vexa.alilib.PylonbridgeAndroid";
    static constexpr char WeChatClass[] = "com.vexa.wechatlib.PylonbridgeAndroidWeChat";

    // The build's application ids at WeChat, which the game sets before it offers WeChat.
    static inline std::string WeChatLoginAppId;
    static inline std::string WeChatPayAppId;
};

}  // namespace QuorPlatform
