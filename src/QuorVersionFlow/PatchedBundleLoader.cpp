#include "QuorVersionFlow/PatchedBundleLoader.h"

#include <algorithm>

#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorAssetContainer/AssetBundleManager.h"
#include "QuorCommon/Utils/DebugUtils.h"
#include "QuorCommon/Utils/StringUtils.h"

namespace QuorCommon {

VersionFlow::AssetBundleLoader::AssetBundleLoader() {
    if (GetLocalVersion().IsFromPatch) {
        try {
            AddInstalledBundles();
        } catch (const std::exception& failure) {
            Host::Log::Error(Host::Format("Load Patch info failed {0}", failure));
        }
    }
    Host::Log::Info("VersionFlowLoader:" + StringUtils::Colored(DebugUtils::ToDebuggingStr(_patched)));
}

std::string VersionFlow::AssetBundleLoader::GetLoadingPath(const std::string& bundleName) const {
    if (!IsPatched(bundleName)) {
        return DefaultAssetBundleLoader::GetLoadingPath(bundleName);
    }
    return Host::Format("{0}/{1}{2}", PatchBundleLocalFolder(), bundleName,
                        AssetBundleManager::AssetBundleFileExtension);
}

void VersionFlow::AssetBundleLoader::AddInstalledBundles() {
    for (const BundleFileItem& item : ReadLocalPatchList().Items) {
        if (!item.IsBundle) {
            continue;
        }
        const std::string& fileName = *Host::Require(item.FileName, "FileName");
        if (std::string name = fileName.substr(0, fileName.rfind('.')); !IsPatched(name)) {
            _patched.push_back(std::move(name));
        }
    }
}

bool VersionFlow::AssetBundleLoader::IsPatched(const std::string& bundleName) const {
    return std::ranges::find(_patched, bundleName) != _patched.end();
}

}  // namespace QuorCommon
