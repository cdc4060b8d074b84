/*
 * Works out which version is installed and what a newer server version demands. GetLocalVersion
 * prefers the stored patch list to the build's version, provided that the list fits the build, and
 * VersionCompareDecision compares the result with the server's version. Asking for the local
 * version can change the disk, since a patch that does not fit is removed on the way.
 */
#include <utility>

#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Host/System/Format.h"
#include "QuorCommon/Build/BuildConfig.h"
#include "QuorVersionFlow/PatchFolder.h"
#include "QuorVersionFlow/VersionFlow.h"

namespace QuorCommon {
namespace {

// Pairs compare by their first member and then by their second, so (2, 0) is above (1, 9).
std::pair<std::int32_t, std::int32_t> BaseOf(const VersionObject& version) {
    return {version.MainCode, version.SubCode};
}

std::pair<std::int32_t, std::int32_t> PatchLevelOf(const VersionObject& version) {
    return {version.MainPatchCode, version.SubPatchCode};
}

VersionObject BuildVersion() {
    const auto config = BuildConfig::LoadCurrentBuildConfig();
    return VersionObject(Host::Require(config, "The resource BuildConfig")->BundleVersion.value_or(""));
}

[[noreturn]] void RemoveStalePatch(const std::string& reason) {
    // The folder goes first, so the next call finds no list and takes the build's version
    // directly. GetLocalVersion catches the exception, and the error is logged here even when its
    // caller asked for no log.
    VersionFlow::UninstallPatch();
    Host::Log::Error(reason);
    throw Host::InvalidOperationError(reason);
}

/// Raises when the stored list is unreadable or does not belong on top of this build.
VersionObject PatchVersion(const VersionObject& build) {
    VersionObject patch(VersionFlow::ReadLocalPatchList().Version.value_or(""));
    if (BaseOf(patch) != BaseOf(build)) {
        RemoveStalePatch(Host::Format("patch exist, but base version doesn't match {0}", patch));
    }
    // A build at level (3, 0) outdates a stored patch at (2, 5), which happens when a newer
    // package is installed over an old patch. An equal level is kept.
    if (PatchLevelOf(patch) < PatchLevelOf(build)) {
        RemoveStalePatch(Host::Format("patch file expire {0}", patch));
    }
    return patch;
}

VersionCompareResult TestLocalFiles(const VersionObject& newest) {
    try {
        const BundlePatch patch = VersionFlow::ReadLocalPatchList();
        if (patch.Version != newest.ToString()) {
            throw Host::InvalidOperationError("patch file version mismatched");
        }
        // The names must pass before Holds, which joins them into paths and needs each one to be
        // present.
        BundlePatch::RequireSafeNames(patch.Items);
        if (!Detail::PatchFolder::Holds(patch.Items)) {
            throw Host::InvalidOperationError("local patch check failed");
        }
        return VersionCompareResult::Success;
    } catch (const std::exception& failure) {
        Host::Log::Info(Host::Format("Exception ForcePatch {0}", failure));
        return VersionCompareResult::ForcePatch;
    }
}

}  // namespace

LocalVersionInfo VersionFlow::GetLocalVersion(bool log) {
    // This stands outside the try block because the build's version is the fallback for every
    // failure below. When it cannot be read, the exception reaches the caller.
    const VersionObject build = BuildVersion();
    try {
        if (!Host::Files::Exists(LocalPatchPath())) {
            if (log) {
                Host::Log::Info(Host::Format("GetLocalVersion:{0}, from BuildConfig.", build));
            }
            return {build, false};
        }
        const VersionObject patch = PatchVersion(build);
        if (log) {
            Host::Log::Info(Host::Format("GetLocalVersion:{0}, from {1}", patch, LocalPatchPath()));
        }
        return {patch, true};
    } catch (const std::exception& failure) {
        if (log) {
            Host::Log::Error(Host::Format("GetLocalVersion:{0}, from BuildConfig. {1}", build, failure));
        }
        return {build, false};
    }
}

VersionCompareResult VersionFlow::VersionCompareDecision(const VersionObject& newest, bool recheckLocal) {
    const auto [local, isFromPatch] = GetLocalVersion(true);
    if (BaseOf(local) != BaseOf(newest)) {
        // A local base above the server's is left alone: (1, 3) against (1, 2) is Success, while
        // (1, 1) against (1, 2) needs a new package.
        return BaseOf(local) > BaseOf(newest) ? VersionCompareResult::Success : VersionCompareResult::ForceUpdate;
    }
    // The server's patch level holds in either direction, so that a bad patch can be taken back.
    if (PatchLevelOf(local) != PatchLevelOf(newest)) {
        if (newest.IsBaseVersion()) {
            return VersionCompareResult::UninstallPatch;
        }
        // From (2, 1), a server level of (3, 0) is forced and one of (2, 4) is optional. Going
        // back from (2, 4) to (2, 1) is optional too.
        return local.MainPatchCode != newest.MainPatchCode ? VersionCompareResult::ForcePatch
                                                           : VersionCompareResult::OptionalPatch;
    }
    // Without an installed patch there are no patch files to test, so the recheck is skipped.
    return recheckLocal && isFromPatch ? TestLocalFiles(newest) : VersionCompareResult::Success;
}

}  // namespace QuorCommon
