/*
 * Decides for each bundle name whether its path lies in the patch folder or is left to the default
 * loader. The constructor collects the bundle names of the installed patch's list in a set, and
 * every later path lookup only tests that set.
 */
#include "QuorVersionFlow/PatchedBundleLoader.h"

#include <vector>

#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "QuorAssetContainer/AssetBundleManager.h"
#include "QuorCommon/Utils/DebugUtils.h"
#include "QuorCommon/Utils/StringUtils.h"

namespace QuorCommon {
namespace {

// Cuts at the last dot only, so "ui.main.bundle" gives "ui.main". A name without a dot stays
// whole.
std::string BundleNameOf(const BundleFileItem& item) {
    const std::string& fileName = *Host::Require(item.FileName, "FileName");
    return fileName.substr(0, fileName.rfind('.'));
}

}  // namespace

VersionFlow::AssetBundleLoader::AssetBundleLoader() {
    std::vector<std::string> inListOrder;
    if (GetLocalVersion().IsFromPatch) {
        try {
            for (const BundleFileItem& item : ReadLocalPatchList().Items) {
                // A name that the list repeats is logged once, because insert reports whether it
                // was new.
                if (item.IsBundle && _patched.insert(BundleNameOf(item)).second) {
                    inListOrder.push_back(BundleNameOf(item));
                }
            }
        } catch (const std::exception& failure) {
            // An unreadable list does not stop the game: names not collected by then go to the
            // default loader.
            Host::Log::Error(Host::Format("Load Patch info failed {0}", failure));
        }
    }
    // The names are the patch server's.
    Host::Log::Info("VersionFlowLoader:" +
                    StringUtils::Colored(Host::MaskSecrets(DebugUtils::ToDebuggingStr(inListOrder))));
}

std::string VersionFlow::AssetBundleLoader::GetLoadingPath(const std::string& bundleName) const {
    if (!_patched.contains(bundleName)) {
        return DefaultAssetBundleLoader::GetLoadingPath(bundleName);
    }
    return Host::Format("{0}/{1}{2}", PatchBundleLocalFolder(), bundleName,
                        AssetBundleManager::AssetBundleFileExtension);
}

}  // namespace QuorCommon
