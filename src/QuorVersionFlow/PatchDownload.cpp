/*
 * Brings the patch folder to the state that a server's patch list describes. UpdatePatch fetches
 * and parses the list, DownloadPatch repeats InstallFiles until it succeeds or the player gives
 * up, and the list itself is stored at the end. InstallFiles plans afresh on each attempt, copies
 * what the folder already holds and downloads the rest, while DownloadProgress turns listed sizes
 * into the figures on the screen.
 */
#include <algorithm>
#include <limits>
#include <optional>

#include "Host/Engine/Application.h"
#include "Host/Engine/Device.h"
#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Http.h"
#include "QuorCommon/Net/WebUtils.h"
#include "QuorCommon/Utils/CommonUtils.h"
#include "QuorCommon/Utils/StringUtils.h"
#include "QuorVersionFlow/PatchFolder.h"
#include "QuorVersionFlow/VersionFlow.h"
#include "QuorVersionFlow/VersionScreen.h"

namespace QuorCommon {
namespace {

namespace PatchFolder = Detail::PatchFolder;
using Detail::VersionScreen;
using enum VersionFlowTextEnum;

/// A list may claim any size: a negative one counts as 0, and the sum stops at the largest number.
std::int64_t AddSize(std::int64_t sum, std::int64_t size) {
    // The sum starts at 0 and never falls, so the subtraction cannot overflow. With 10 left below
    // the largest number, a size of 50 adds 10, and a size of -5 adds nothing.
    return sum + std::clamp<std::int64_t>(size, 0, std::numeric_limits<std::int64_t>::max() - sum);
}

/// From 0 to 1. Nothing to do is all done.
float Fraction(std::int64_t part, std::int64_t whole) {
    // Testing part against whole first also keeps a whole of 0 out of the division. 3 of 4 gives
    // 0.75, and 5 of 4 gives 1.
    return part >= whole ? 1 : static_cast<float>(static_cast<double>(part) / static_cast<double>(whole));
}

/// How far the download of a set of files has come, by their listed sizes.
class DownloadProgress {
public:
    DownloadProgress(VersionScreen screen, const std::vector<BundleFileItem>& files) : _screen(std::move(screen)) {
        for (const BundleFileItem& file : files) {
            _totalSize = AddSize(_totalSize, file.SizeInByte);
        }
    }

    std::string TotalSizeText() const { return StringUtils::ToSizeSuffix(_totalSize); }

    void BeginFile() const { ShowBytes(_downloaded); }
    // Adds the listed size, not the number of bytes received, so the sum after the last file
    // equals the total exactly.
    void EndFile(const BundleFileItem& file) { _downloaded = AddSize(_downloaded, file.SizeInByte); }

    void Update(const BundleFileItem& file, std::int64_t received) const {
        // A file may turn out larger than listed. With 300 of 1000 bytes done and 800 received,
        // the sum of 1100 is shown as 1000.
        const std::int64_t bytes = std::min(AddSize(_downloaded, received), _totalSize);
        _screen.View()->SetProgress(Fraction(received, file.SizeInByte));
        _screen.View()->SetTotalProgress(Fraction(bytes, _totalSize));
        ShowBytes(bytes);
    }

private:
    void ShowBytes(std::int64_t bytes) const {
        _screen.ShowStatus(Downloading, {StringUtils::ToSizeSuffix(bytes) + " / " + TotalSizeText()});
    }

    VersionScreen _screen;
    std::int64_t _downloaded = 0;
    std::int64_t _totalSize = 0;
};

std::string FileUrl(const VersionObject& version, std::string_view fileName) {
    return Host::Format("{0}/{1}", VersionFlow::GetPatchUrl(version), Host::EncodePathPiece(std::string(fileName)));
}

bool IsOnWifi() {
    return Host::Device::Current().Reachability == Host::NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::optional<BundlePatch> TryParse(std::string_view text) {
    try {
        // Only a FormatError means a bad list. Any other exception passes through to the caller.
        return BundlePatch::Parse(text);
    } catch (const Host::FormatError&) {
        return std::nullopt;
    }
}

/// One attempt to give every name its content. False when the player will not download.
Task<bool> InstallFiles(VersionObject version, std::vector<BundleFileItem> items, VersionScreen screen) {
    PatchFolder::Prepare();
    // The plan is made from what is on the disk now, so files that an earlier attempt finished are
    // found in place and are not downloaded again.
    const PatchFolder::Plan plan = PatchFolder::MakePlan(items);
    DownloadProgress progress(screen, plan.Missing);
    // The question is asked only when something must be downloaded. It comes before any copy, so a
    // refusal leaves the files of the patch folder as they were.
    if (!plan.Missing.empty() && !IsOnWifi()) {
        if (!co_await screen.Ask(NeedToDownloadTipNoWifi, {progress.TotalSizeText()})) {
            Host::Application::Quit();
            co_return false;
        }
    }

    // The copies come first, since a download may replace the file that one is made from.
    PatchFolder::CarryOut(plan.Copies);
    for (const BundleFileItem& file : plan.Missing) {
        const std::string url = FileUrl(version, *file.FileName);
        Host::Log::Info("download:" + url);
        progress.BeginFile();
        // The callback may hold references because progress and file live in this coroutine's
        // frame, which stays suspended here until the download ends.
        const Host::Bytes content = co_await WebUtils::DownloadFromUrl(
            url, [&](const Host::HttpTransfer& request) { progress.Update(file, request.DownloadedBytes()); });
        progress.EndFile(file);
        // Missing names each content once, so one download serves every entry with that hash. If a
        // and b share a hash, only a is in Missing, and both are written here.
        for (const BundleFileItem& item : items) {
            if (item.Hash == file.Hash) {
                PatchFolder::Write(*item.FileName, content);
            }
        }
    }
    co_return true;
}

}  // namespace

Task<bool> VersionFlow::UpdatePatch(VersionObject newestVersion, std::shared_ptr<IVersionFlowView> view,
                                    std::shared_ptr<IVersionFlowTranslator> translator) {
    const VersionScreen screen(std::move(view), std::move(translator));
    screen.ShowStatus(FetchingPatch, {newestVersion.ToString()});
    const std::string url = FileUrl(newestVersion, PatchJsonFileName);
    Host::Log::Info("download patch info " + url);
    // This download is outside the retry loop of DownloadPatch, so its failure goes straight to
    // the caller.
    const std::string text = CommonUtils::ToText(co_await WebUtils::DownloadFromUrl(url));

    screen.ShowStatus(ParsingPatch);
    const auto patch = TryParse(text);
    if (!patch) {
        co_await screen.Tell(PatchFileProblem, {url, text});
        Host::Application::Quit();
        co_return false;
    }
    // On false or an exception the new list is not written, and a list from an earlier patch stays
    // as it was.
    if (!co_await DownloadPatch(newestVersion, patch->Items, screen.View(), screen.Translator())) {
        co_return false;
    }

    // Last of all, so that a list on the disk never describes files that have yet to come.
    screen.ShowStatus(WritingPatchInfo);
    // The text is stored as it was received, not written anew from the parsed list.
    PatchFolder::Write(PatchJsonFileName, Host::AsBytes(text));
    co_return true;
}

Task<bool> VersionFlow::DownloadPatch(VersionObject newestVersion, std::vector<BundleFileItem> bundleFileItems,
                                      std::shared_ptr<IVersionFlowView> view,
                                      std::shared_ptr<IVersionFlowTranslator> translator) {
    const VersionScreen screen(std::move(view), std::move(translator));
    // The list is an argument and need not have come through Parse. The check stands before the
    // loop because a retry with the same names would fail again.
    BundlePatch::RequireSafeNames(bundleFileItems);
    while (true) {
        std::exception_ptr failure;
        try {
            co_return co_await InstallFiles(newestVersion, bundleFileItems, screen);
        } catch (...) {
            // The exception is kept for later because co_await is not allowed inside a catch
            // handler.
            failure = std::current_exception();
        }
        if (!co_await screen.Ask(DownloadFailedRetry, {Host::MessageOf(failure)})) {
            Host::Application::Quit();
            // Giving up after a failure raises that failure, whereas refusing the download without
            // Wi-Fi returns false.
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace QuorCommon
