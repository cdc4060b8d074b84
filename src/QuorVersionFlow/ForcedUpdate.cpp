/*
 * Leads a player whose package is too old to the address of a new one. ForceUpdate shows the
 * message, lets the game's own hook take over, and otherwise asks GetPackageAddress, which prefers
 * the override hook to the published address file. Failures on that path are logged and become an
 * empty address, which ends in quitting.
 */
#include "QuorVersionFlow/ForcedUpdate.h"

#include "Host/Engine/Application.h"
#include "Host/Engine/Log.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Errors.h"
#include "Host/System/MaskSecrets.h"
#include "Host/System/Text.h"
#include "QuorCommon/Net/WebUtils.h"
#include "QuorCommon/Utils/CommonUtils.h"
#include "QuorVersionFlow/VersionFlow.h"

namespace QuorCommon::Detail {
namespace {

constexpr float OverrideRetrySeconds = 0.5f;

/// Empty when the game's hook does not supply the address.
Task<std::string> GetOverrideAddress(VersionScreen screen) {
    // The hook is called afresh on each pass. The loop ends when the hook is unset, when it
    // reports no override, or when it gives an address that is not blank. A claimed override with
    // a blank address shows the dialog and asks again.
    while (VersionFlow::OnGetOverridePkgUrlFunc) {
        const auto [isOverridden, url] = VersionFlow::OnGetOverridePkgUrlFunc();
        if (!isOverridden) {
            break;
        }
        const std::string typed = url.value_or("");
        Host::Log::Info("GetOverridePkgUrl: " + Host::MaskSecrets(typed));
        // Typed by hand, it is read as the published address file is: a blank one is an empty one.
        if (const std::string_view address = Host::TrimPublished(typed); !address.empty()) {
            co_return std::string(address);
        }
        co_await screen.View()->OnShowDialog("获取强更地址失败，请重试", false);
        co_await Host::WaitSeconds(OverrideRetrySeconds);
    }
    co_return "";
}

/// Empty when none can be had.
Task<std::string> GetPackageAddress(std::string channelTag, VersionScreen screen) {
    try {
        std::string address = co_await GetOverrideAddress(screen);
        if (address.empty()) {
            const auto config = Host::Require(VersionFlow::FlowConfig, "VersionFlow.FlowConfig");
            const std::string fileUrl = VersionFlow::GetPackageFileUrl(*config, channelTag);
            Host::Log::Info("get pkgUrl: " + fileUrl);
            const std::string text = CommonUtils::ToText(co_await WebUtils::DownloadFromUrl(fileUrl));
            Host::Log::Info("remote pkgUrl:" + Host::MaskSecrets(text));
            address = Host::TrimPublished(text);
        }
        co_return address;
    } catch (...) {
        // An exception goes no further than this: the empty result makes ForceUpdate quit, just as
        // a blank address file does.
        Host::Log::Error(Host::MessageOf(std::current_exception()));
        co_return "";
    }
}

}  // namespace

// The parameters are taken by value because a coroutine outlives the call that starts it, and
// references could dangle after the first suspension.
Task<> ForceUpdate(VersionObject newest, std::string channelTag, VersionScreen screen) {
    co_await screen.Tell(VersionFlowTextEnum::VersionOutOfDate, {newest.ToString()});
    // A hook that returns true has taken over, so nothing is opened here and the application is
    // not quit. With false the usual way goes on.
    if (VersionFlow::OnCustomForceUpdateFunc && VersionFlow::OnCustomForceUpdateFunc()) {
        co_return;
    }
    const std::string address = co_await GetPackageAddress(channelTag, screen);
    Host::Log::Info("url:" + Host::MaskSecrets(address));
    if (address.empty()) {
        Host::Application::Quit();
        co_return;
    }
    Host::Log::Info("Opening " + Host::MaskSecrets(address));
    Host::Application::OpenUrl(address);
}

}  // namespace QuorCommon::Detail
