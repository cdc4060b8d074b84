#pragma once

#include <string>
#include <unordered_set>

#include "QuorAssetContainer/DefaultAssetBundleLoader.h"
#include "QuorVersionFlow/VersionFlow.h"

namespace QuorCommon {

/// Reads the bundles of the installed patch from the patch folder, and all others from the package.
///
/// It looks at the patch once, when it is made, so make it after `VersionFlow::Start` has answered.
class VersionFlow::AssetBundleLoader : public DefaultAssetBundleLoader {
public:
    AssetBundleLoader();

    std::string GetLoadingPath(const std::string& bundleName) const override;

private:
    std::unordered_set<std::string> _patched;
};

}  // namespace QuorCommon
