/*
 * Captures the static fields of PushHelper so that a test which calls Init leaves nothing behind;
 * a setting added to Init needs an entry here too.
 */
#pragma once

#include <memory>

#include "PushHttp/PushHelper.h"
#include "Support/ScopedValue.h"

namespace PushSDK {

/// Undoes `PushHelper::Init` when the result goes.
inline std::shared_ptr<void> KeepPushSettings() {
    return Support::KeepValues(PushHelper::Url, PushHelper::ClientId, PushHelper::ClientSecret, PushHelper::Version,
                               PushHelper::Salt, PushHelper::Channel, PushHelper::Platform, PushHelper::DeviceToken,
                               PushHelper::SystemChannelType);
}

}  // namespace PushSDK
