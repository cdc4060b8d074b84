#pragma once

#include <string>

#include "Host/Engine/Assets/AssetBundle.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// Decides where a bundle is read from. Both operations give none for a bundle that cannot be read.
class IAssetBundleLoader {
public:
    virtual ~IAssetBundleLoader() = default;

    virtual Ref<Host::AssetBundle> Load(const std::string& bundleName) = 0;

    /// The caller keeps the loader alive until the task has ended.
    virtual Task<Ref<Host::AssetBundle>> LoadAsync(std::string bundleName) = 0;
};

}  // namespace QuorCommon
