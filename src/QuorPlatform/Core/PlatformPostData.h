#pragma once

#include <string>

#include "Host/System/Record.h"
#include "QuorPlatform/HostTypes.h"

namespace QuorPlatform {

/// The signed envelope in which every request is posted.
struct PlatformPostData {
    /// The envelope of an input record's JSON text, from the settings as they are now.
    static PlatformPostData Signed(std::string data, Text version);

    Text data;
    Text version;
    Text channel;
    Text platform;
    Text sign;
    Text clientId;
    Text salt;
    QUOR_RECORD(PlatformPostData, (), data, version, channel, platform, sign, clientId, salt)
};

}  // namespace QuorPlatform
