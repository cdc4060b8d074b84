/*
 * Builds the addresses that the version flow downloads from. They share one shape, put together by
 * Address, whose platform part comes from ForThisPlatform, the one place here that asks for the
 * running platform. GetPatchUrl takes its config from the shared FlowConfig, while the others work
 * on what they are passed.
 */
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorCommon/Utils/ApplicationUtils.h"
#include "QuorVersionFlow/VersionFlow.h"

namespace QuorCommon {
namespace {

// The operation serves only to name the caller in the error text.
std::string ForThisPlatform(std::string_view operation, const std::pair<std::string, std::string>& androidAndIos) {
    switch (const Host::RuntimePlatform platform = ApplicationUtils::Platform()) {
        case Host::RuntimePlatform::Android:
            return androidAndIos.first;
        case Host::RuntimePlatform::iOS:
            return androidAndIos.second;
        default:
            throw Host::NotSupportedError(Host::Format("{0}:{1}", operation, platform));
    }
}

// On Android, prefix "P", config name "C" and rest "R" give "P/C/android/R". The slashes are
// always added, so a prefix that ends in one yields two in a row.
std::string Address(std::string_view prefix, const IVersionFlowConfig& config, std::string_view rest) {
    return Host::Format("{0}/{1}/{2}/{3}", prefix, config.ConfigName(), VersionFlow::PlatformKeyword(), rest);
}

}  // namespace

std::string VersionFlow::PlatformKeyword() {
    return ForThisPlatform("PlatformKeyword", {"android", "ios"});
}

std::string VersionFlow::PackageUrl(const std::pair<std::string, std::string>& urlConf) {
    return ForThisPlatform("PackageUrl", urlConf);
}

std::string VersionFlow::GetVersionFileUrl(const IVersionFlowConfig& config) {
    return Address(config.VersionUrlPrefix(), config, config.VersionFileName());
}

std::string VersionFlow::GetPendingVersionFileUrl(const IVersionFlowConfig& config) {
    return Address(config.VersionUrlPrefix(), config, config.PendingVersionFileName());
}

std::string VersionFlow::GetPackageFileUrl(const IVersionFlowConfig& config, std::string_view channelTag) {
    // The channel tag becomes one more folder level between the platform and the file name.
    return Address(config.VersionUrlPrefix(), config, Host::Format("{0}/{1}", channelTag, config.PackageUrlFileName()));
}

std::string VersionFlow::GetPatchUrl(const VersionObject& version) {
    // Start has to have stored the config before this is called, or Require raises.
    const auto config = Host::Require(FlowConfig, "VersionFlow.FlowConfig");
    return Address(config->ResourceUrlPrefix(), *config, version.ToString());
}

}  // namespace QuorCommon
