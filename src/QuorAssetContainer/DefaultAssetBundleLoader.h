#pragma once

#include <string>
#include <string_view>

#include "QuorAssetContainer/IAssetBundleLoader.h"

namespace QuorCommon {

/// Reads bundles from the installed package.
class DefaultAssetBundleLoader : public IAssetBundleLoader {
public:
    Ref<Host::AssetBundle> Load(const std::string& bundleName) override;
    Task<Ref<Host::AssetBundle>> LoadAsync(std::string bundleName) override;
    virtual std::string GetLoadingPath(const std::string& bundleName) const;

    /// For a game's own loader that wants its loads in the log.
    static void Log(std::string_view bundleName, std::string_view path, bool isAsync);
};

}  // namespace QuorCommon
