#include "QuorPlatform/Core/PlatformAPISetting.h"

#include "Host/Engine/Device.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorCommon/Utils/CommonUtils.h"

namespace QuorPlatform {
namespace {

[[noreturn]] void ThrowMissing(std::string_view name) {
    throw Host::InvalidOperationError(Host::Format("{0} is null, set 'PlatformAPISetting.{0}' first", name));
}

const PlatformServerInfo& Required(const std::optional<PlatformServerInfo>& server, std::string_view name) {
    if (!server) {
        ThrowMissing(name);
    }
    return *server;
}

}  // namespace

std::string PlatformAPISetting::NetworkType() {
    switch (Host::Device::Current().Reachability) {
        case Host::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "3G/4G";
        case Host::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "wifi";
        default:
            return "?";
    }
}

const PlatformServerInfo& PlatformAPISetting::RequireServer(ServerKind kind) {
    switch (kind) {
        case ServerKind::Account:
            return Required(AccountServerInfo, "AccountServerInfo");
        case ServerKind::Login:
            return Required(LoginServerInfo, "LoginServerInfo");
        case ServerKind::ServiceCenter:
            return Required(ServiceCenterServerIp, "ServiceCenterServerIp");
        case ServerKind::AppsFlyerReport:
            return Required(AppsFlyerReportServerIp, "AppsFlyerReportServerIp");
        case ServerKind::ChinaReport:
            return Required(ChinaReportServerIp, "ChinaReportServerIp");
        case ServerKind::Pay:
            return Required(PayServerInfo, "PayServerInfo");
    }
    throw Host::ArgumentError("Unknown kind of server");
}

void PlatformAPISetting::RequireBasics() {
    RequireServer(ServerKind::Account);
    RequireServer(ServerKind::Login);
    if (QuorCommon::CommonUtils::IsNullOrEmpty(ClientId)) {
        ThrowMissing("ClientId");
    }
    if (QuorCommon::CommonUtils::IsNullOrEmpty(ClientSecret)) {
        ThrowMissing("ClientSecret");
    }
}

}  // namespace QuorPlatform
