#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Host/System/Json.h"
#include "PushHttp/PushSettings.h"
#include "QuorPlatform/Core/AccountInfo.h"
#include "QuorPlatform/Core/PlatformInterface.h"
#include "StandIns/LoopbackServer.h"
#include "Support/EngineTest.h"
#include "Support/ScopedValue.h"

namespace QuorPlatform {

/// A test whose platform settings point at one loopback server, under a folder for each kind: "/account", "/login",
/// "/service", "/appsflyer", "/china", "/pay" and "/push". At first every request succeeds with an empty record.
///
/// The platform's and the push client's settings and hooks are put back afterwards.
class PlatformTest : public Support::EngineTest {
protected:
    /// A request that the server got: its path, such as "/account/login", and the `data` text of its envelope.
    using Post = std::pair<std::string, std::string>;

    PlatformTest() {
        Setting::ClientId = "client-1";
        Setting::ClientSecret = "0123456789abcdef0123456789abcdef";
        Setting::AccountServerInfo.emplace(server.Url() + "/account", Setting::AccountSvrVersion);
        Setting::LoginServerInfo.emplace(server.Url() + "/login", Setting::LoginSvrVersion);
        Setting::ServiceCenterServerIp.emplace(server.Url() + "/service", Setting::ServiceCenterSvrVersion);
        Setting::AppsFlyerReportServerIp.emplace(server.Url() + "/appsflyer", "1.0.0");
        Setting::ChinaReportServerIp.emplace(server.Url() + "/china", "1.0.0");
        Setting::PayServerInfo.emplace(server.Url() + "/pay", Setting::PaySvrVersion);
        Setting::PushServerUrl = server.Url() + "/push";
        Answer({});
    }

    /// From now on the server answers each path with its bodies in turn, the last one again and again, and every
    /// other path with success: `Answer({{"/account/login", {refused, accepted}}})`.
    void Answer(std::map<std::string, std::vector<std::string>> bodies) {
        server.SetHandler([bodies = std::move(bodies)](const StandIns::LoopbackServer::Request& request) mutable {
            auto& left = bodies.try_emplace(request.Path, 1, R"({"retCode":0})").first->second;
            StandIns::LoopbackServer::Response response{.Body = left.at(0)};
            if (left.size() > 1) {
                left.erase(left.begin());
            }
            return response;
        });
    }

    /// The requests that have come since the last time.
    std::vector<Post> TakePosts() {
        std::vector<Post> posts;
        for (const auto& request : server.TakeRequests()) {
            posts.emplace_back(request.Path, Host::Json::Read<PlatformPostData>(request.Body).data.value_or(""));
        }
        return posts;
    }

    StandIns::LoopbackServer server;

private:
    using Setting = PlatformAPISetting;

    std::shared_ptr<void> _pushSettings = PushSDK::KeepPushSettings();
    std::shared_ptr<void> _settings = Support::KeepValues(
        Setting::ClientId, Setting::ClientSecret, Setting::AccountServerInfo, Setting::LoginServerInfo,
        Setting::ServiceCenterServerIp, Setting::AppsFlyerReportServerIp, Setting::ChinaReportServerIp,
        Setting::PayServerInfo, Setting::PushServerUrl, Setting::Channel, Setting::RequestTimeOutInSec,
        Setting::SpinRequestMode, Setting::SpinRetryInterval, Setting::Salt, PlatformInterface::OnApiRequesting,
        PlatformInterface::GetLanguageType, TouristsRegisterExtension::isTourists);
};

}  // namespace QuorPlatform
