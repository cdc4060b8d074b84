/*
 * Brings the device to the published version before the game begins. Start stores its config in
 * static members, fetches the version text once, and then alternates between comparing and acting
 * until the comparison reports success or the passes run out. CheckVersionStatusInGame reuses the
 * stored config and the same fetch, so it depends on an earlier Start, and it only compares.
 */
#include "QuorVersionFlow/VersionFlow.h"

#include <chrono>
#include <optional>

#include "Host/Engine/Application.h"
#include "Host/Engine/Log.h"
#include "Host/System/DateTime.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "Host/System/Text.h"
#include "QuorCommon/Net/WebUtils.h"
#include "QuorCommon/Utils/CommonUtils.h"
#include "QuorCommon/Utils/DeviceEnvironment.h"
#include "QuorVersionFlow/ForcedUpdate.h"
#include "QuorVersionFlow/PatchFolder.h"
#include "QuorVersionFlow/VersionScreen.h"

namespace QuorCommon {
namespace {

// Success is only found by a comparison at the start of a pass, so at most two actions can lead to
// it: for example uninstall, then patch, then Success.
constexpr int MaxPasses = 3;

/// Times one step of the flow for the game's report.
class StepTimer {
public:
    void Report(const VersionFlow::ReportCall& call, const std::string& step) const {
        // Rounds to the nearest millisecond, so 1.6 ms is reported as 2. The time is the wall
        // clock's, so a clock change during the step shows in the figure.
        call.CallIfSet(step, std::chrono::round<std::chrono::milliseconds>(Host::WallClock::Now() - _start).count());
    }

private:
    // Timing begins when the object is made, so declare it directly before the step that it
    // measures.
    std::chrono::system_clock::time_point _start = Host::WallClock::Now();
};

/// None when the server's text is no version.
Task<std::optional<VersionObject>> FetchNewestVersion() {
    // This copy of the shared pointer keeps the config alive across the download, even if the
    // static member is replaced meanwhile.
    const auto config = Host::Require(VersionFlow::FlowConfig, "VersionFlow.FlowConfig");
    const std::string url = VersionFlow::IsPendingRelease ? VersionFlow::GetPendingVersionFileUrl(*config)
                                                          : VersionFlow::GetVersionFileUrl(*config);
    Host::Log::Info("fetch version: " + url);
    // The download is outside the guard below, so its failure reaches the caller as an exception
    // and is not turned into none.
    const std::string text = CommonUtils::ToText(co_await WebUtils::DownloadFromUrl(url));
    Host::Log::Info("remote version:" + Host::MaskSecrets(text));

    // In the form that the patch list's version is read in too, since each address and comparison is made of it.
    std::optional<VersionObject> version;
    // The constructor raises on bad text before emplace completes, which leaves the optional
    // empty.
    Host::Log::Guard([&] { version.emplace(std::string(Host::TrimPublished(text))); });
    co_return version;
}

Task<> WaitForEver() {
    // The source is dropped at once and never given a result, so whoever awaits the task does not
    // resume.
    return Host::TaskSource<>().GetTask();
}

}  // namespace

Task<bool> VersionFlow::Start(std::shared_ptr<IVersionFlowConfig> config, std::string channelTag,
                              std::shared_ptr<IVersionFlowView> view, bool isPendingRelease,
                              std::shared_ptr<IVersionFlowTranslator> translator, ReportCall newuserreportCall) {
    // Require runs before anything is changed: a null config fails without touching the patch
    // folder or the static members.
    Host::Log::Info(Host::Format("VersionFlow Start, config:{0} isPendingRelease:{1}",
                                 Host::Require(config, "config")->ConfigName(), isPendingRelease));
    Detail::PatchFolder::Prepare();
    FlowConfig = std::move(config);
    IsPendingRelease = isPendingRelease;
    // The view is copied because it is used directly below. The translator is moved and may have
    // been null, so later code must take it from the screen.
    const Detail::VersionScreen screen(view, std::move(translator));
    view->SetProgress(0);
    screen.ShowStatus(VersionFlowTextEnum::FetchingVersion);

    const StepTimer fetching;
    const auto newest = co_await FetchNewestVersion();
    if (!newest) {
        // This text does not go through the translator. Awaiting the dialog lets the player read
        // it before the application is asked to quit.
        co_await view->OnShowDialog(Host::Format("version文件解析失败 pending:{0}", IsPendingRelease), false);
        Host::Application::Quit();
        co_return false;
    }
    fetching.Report(newuserreportCall, "1");

    // Each pass checks what the one before it has done.
    for (int pass = 0; pass < MaxPasses; ++pass) {
        // The target stays the same in every pass, since the version is not fetched again between
        // them.
        const VersionCompareResult decision = VersionCompareDecision(*newest, true);
        Host::Log::Info(Host::Format("VersionCompareDecision:<color=cyan>{0}</color> {1}", decision, pass));
        switch (decision) {
            case VersionCompareResult::Success:
                co_return true;
            case VersionCompareResult::ForceUpdate:
                Detail::ForceUpdate(*newest, channelTag, screen);
                co_await WaitForEver();  // An outdated client must never start the game.
                break;
            case VersionCompareResult::UninstallPatch:
                UninstallPatch();
                break;
            // Both kinds of patch are installed the same way; an optional one is not offered as a
            // choice here.
            case VersionCompareResult::OptionalPatch:
            case VersionCompareResult::ForcePatch: {
                // Made anew in each pass, so two installations send two reports of step "2", and
                // one that answers false sends none.
                const StepTimer patching;
                if (!co_await UpdatePatch(*newest, view, screen.Translator())) {
                    co_return false;
                }
                patching.Report(newuserreportCall, "2");
                break;
            }
        }
    }

    // Reached when every pass ended in an uninstall or a patch. What the last of them did is not
    // compared again.
    Host::Log::Error("VersionFlow failed!\n" + DeviceEnvironment::GetSummary());
    co_await screen.Tell(VersionFlowTextEnum::VersionFailed, {newest->ToString()});
    Host::Application::Quit();
    co_return false;
}

Task<VersionCompareResult> VersionFlow::CheckVersionStatusInGame() {
    const auto newest = co_await FetchNewestVersion();
    // There is no view to show a dialog on here, so an unreadable version becomes an exception for
    // the caller.
    if (!newest) {
        throw Host::FormatError("CheckVersionStatusInGame failed, see console for detail");
    }
    co_return VersionCompareDecision(*newest, false);
}

}  // namespace QuorCommon
