/*
 * Updates an account from a server-list answer; a failed answer changes nothing.
 */
#include "QuorPlatform/Core/AccountInfo.h"

#include "Host/Engine/Log.h"
#include "Host/System/MaskSecrets.h"
#include "QuorCommon/Utils/CommonUtils.h"
#include "QuorPlatform/Core/PlatformInterface.h"

namespace QuorPlatform {

using QuorCommon::CommonUtils;

void AccountInfo::RefreshByAPIOutput(const ServerList::Output& output) {
    if (!PlatformInterface::IsSuccess(output)) {
        return;
    }
    // Id and token are checked separately, so an answer that carries just one leaves the other as
    // it was.
    if (!CommonUtils::IsNullOrEmpty(output.userId)) {
        UserId = *output.userId;
        Host::Log::Info("User id change to " + Host::MaskSecrets(UserId));
    }
    if (!CommonUtils::IsNullOrEmpty(output.userToken)) {
        Token = *output.userToken;
        // Logs that a token arrived, not the token itself.
        Host::Log::Info("User token changed");
    }
}

}  // namespace QuorPlatform
