#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Host/System/Callback.h"
#include "QuorVersionFlow/BundlePatch.h"
#include "QuorVersionFlow/IVersionFlowConfig.h"
#include "QuorVersionFlow/IVersionFlowView.h"
#include "QuorVersionFlow/VersionFlowTranslator.h"
#include "QuorVersionFlow/VersionObject.h"

namespace QuorCommon {

/// The start-up step that brings the device to the version that the server publishes. Main thread only.
class VersionFlow {
public:
    /// See PatchedBundleLoader.h.
    class AssetBundleLoader;

    /// Told that step "1" (fetching the version) or "2" (installing a patch) took that many milliseconds.
    using ReportCall = Host::Callback<void(const std::string& step, std::int64_t milliseconds)>;
    using ListingProgress = Host::Callback<void(const std::string& fileName, float fraction)>;

    static constexpr std::string_view PatchJsonFileName = "Patch.json";
    static constexpr std::string_view AssetBundleFileExtension = ".bundle";

    // What the last `Start` was given.
    static inline std::shared_ptr<IVersionFlowConfig> FlowConfig;
    static inline bool IsPendingRelease = false;

    /// May supply the store's address for a forced update. True with no address means "ask me again".
    static inline Host::Callback<std::pair<bool, Text>()> OnGetOverridePkgUrlFunc;

    /// Answers true when it has carried out the forced update itself.
    static inline Host::Callback<bool()> OnCustomForceUpdateFunc;

    /// True: the game may go on, and a patch of the newest version is installed and verified. False: the player has
    /// seen a last dialog and the application was asked to quit. A declined retry fails the task. When a new package
    /// is needed the player is sent to the store, and the task never ends.
    static Task<bool> Start(std::shared_ptr<IVersionFlowConfig> config, std::string channelTag,
                            std::shared_ptr<IVersionFlowView> view, bool isPendingRelease,
                            std::shared_ptr<IVersionFlowTranslator> translator = nullptr,
                            ReportCall newuserreportCall = {});

    /// The version of the installed patch, or else of the build. Removes a patch that the build has outgrown.
    static LocalVersionInfo GetLocalVersion(bool log = false);

    /// With `recheckLocal`, a patch of the newest version is a `Success` only when each of its files is sound. The
    /// caller waits while they are hashed.
    static VersionCompareResult VersionCompareDecision(const VersionObject& newest, bool recheckLocal);

    /// Fetches the version again, after `Start`, and compares without looking at the patch's files.
    static Task<VersionCompareResult> CheckVersionStatusInGame();

    // --- Addresses. Off Android and iOS each raises a `NotSupportedError`.

    static std::string PlatformKeyword();

    /// Picks from an Android address and an iOS address.
    static std::string PackageUrl(const std::pair<std::string, std::string>& urlConf);

    static std::string GetVersionFileUrl(const IVersionFlowConfig& config);
    static std::string GetPendingVersionFileUrl(const IVersionFlowConfig& config);
    static std::string GetPackageFileUrl(const IVersionFlowConfig& config, std::string_view channelTag);
    static std::string GetPatchUrl(const VersionObject& version);

    // --- The patch folder. Failures of the file system and of JSON reach the caller.

    static std::string PatchBundleLocalFolder();
    static std::string LocalPatchPath();
    static BundlePatch ReadLocalPatchList();
    static void UninstallPatch();

    /// An entry for each file below the folder, sorted by path, except ".meta" files.
    static std::vector<BundleFileItem> LoadBundleListItem(const std::string& folder, ListingProgress onProgress = {});

    /// The entries whose content the patch folder holds under no name at all. Of equal ones it gives the first.
    static std::vector<BundleFileItem> CalculateMismatchedBundle(const std::vector<BundleFileItem>& targetPatch);

    // --- Installing. Both answer false, with nothing written, when they have asked the application to quit: over a bad
    // list, or because the player will not download off Wi-Fi. A declined retry also asks that, and fails the task.

    /// Fetches the patch list, brings in its files, and writes the list last.
    static Task<bool> UpdatePatch(VersionObject newestVersion, std::shared_ptr<IVersionFlowView> view,
                                  std::shared_ptr<IVersionFlowTranslator> translator);

    /// Puts each entry's content under its name, downloading only what the folder holds under no name.
    static Task<bool> DownloadPatch(VersionObject newestVersion, std::vector<BundleFileItem> bundleFileItems,
                                    std::shared_ptr<IVersionFlowView> view,
                                    std::shared_ptr<IVersionFlowTranslator> translator);
};

}  // namespace QuorCommon
