#pragma once

#include <cstdint>

#include "Host/System/Record.h"
#include "Host/System/Text.h"

namespace PushSDK {

using Host::Text;

/// Whom a request is about.
struct PushServiceData {
    static constexpr std::int32_t NoServerIndex = -1;

    Text userId;
    Text deviceToken;
    std::int32_t channel = 0;  ///< A `PushHelper::ChannelType`, or 0.
    std::int32_t serverIndex = NoServerIndex;
    QUOR_RECORD(PushServiceData, (), userId, deviceToken, channel, serverIndex)
};

struct PushServiceTagData : PushServiceData {
    Text id;
    Text tag;
    QUOR_RECORD(PushServiceTagData, (PushServiceData), id, tag)
};

struct PushServiceNotificationData : PushServiceData {
    Text title;
    Text body;
    Text multimedia;
    Text targetType;
    Text targetValue;
    std::int32_t sourceType = 0;
    std::int32_t pushType = 0;
    QUOR_RECORD(PushServiceNotificationData, (PushServiceData), title, body, multimedia, targetType, targetValue,
                sourceType, pushType)
};

/// The signed envelope. It has the keys of the platform's, in the push server's own order.
struct PushData {
    Text clientId;
    Text salt;
    Text data;  ///< One of the records above, as JSON text.
    Text channel;
    Text sign;
    Text version;
    Text platform;
    QUOR_RECORD(PushData, (), clientId, salt, data, channel, sign, version, platform)
};

}  // namespace PushSDK
