#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Host/System/Enum.h"
#include "PushHttp/PushData.h"

namespace PushSDK {

/// Registers the device, its user and the user's tags with the push server.
///
/// Each operation blocks until the server has answered and gives that answer unread. It fails as `HttpTools` does.
class PushHelper {
public:
    /// The device's push provider.
    enum class ChannelType : std::int32_t { iOS = 1, Google = 2, Huawei = 3, Xiaomi = 4, Oppo = 5, Vivo = 6 };
    QUOR_NESTED_ENUM(ChannelType, iOS, Google, Huawei, Xiaomi, Oppo, Vivo)

    /// The word that all the publisher's servers expect unless a deployment agrees on another. It is no secret.
    static constexpr std::string_view DefaultSalt = "vexa";

    static inline std::string Url;  ///< Ends in "/" after `Init`.
    static inline Text ClientId = "";
    static inline Text ClientSecret = "";  ///< Enters the signature only.
    static inline Text Version = "1.0.0";
    static inline Text Salt{DefaultSalt};
    static inline Text Channel = "Vexa";
    static inline Text Platform = "Android";
    static inline Text DeviceToken = "";
    static inline ChannelType SystemChannelType = ChannelType::Google;

    static void Init(const Text& url, Text clientId, Text clientSecret, Text version, Text salt, Text channel,
                     Text platform, Text deviceToken, ChannelType channelType);

    static std::string BindTag(Text userId, Text tag, std::int32_t serverIndex = PushServiceData::NoServerIndex);
    static std::string RemoveTag(Text userId, Text tag, std::int32_t serverIndex = PushServiceData::NoServerIndex);
    static std::string BindDevice(Text userId, std::int32_t serverIndex = PushServiceData::NoServerIndex);
    static std::string RemoveDevice(Text userId, std::int32_t serverIndex = PushServiceData::NoServerIndex);

    /// Asks the server to send a notification.
    static std::string PushNotification(Text title, Text body, Text multimedia, Text targetType, Text targetValue,
                                        std::int32_t sourceType, std::int32_t pushType,
                                        std::int32_t serverIndex = PushServiceData::NoServerIndex);
};

}  // namespace PushSDK
