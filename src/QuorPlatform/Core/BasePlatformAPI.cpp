/*
 * Logs one coloured line per call: tag "a" with info "b" gives "[a] b".
 */
#include "QuorPlatform/Core/BasePlatformAPI.h"

#include "Host/Engine/Log.h"
#include "QuorCommon/Utils/StringUtils.h"

namespace QuorPlatform {

void PlatformAPILogger::Log(const std::string& info, const std::string& tag) {
    Host::Log::Info(QuorCommon::StringUtils::Colored('[' + tag + "] " + info, "#AD4B61"));
}

}  // namespace QuorPlatform
