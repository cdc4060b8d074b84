#pragma once

#include "QuorAssetContainer/AssetContainer.h"

namespace QuorCommon {

/// A container of the engine's built-in resources. Its catalogue comes from a bundle, like any other.
class ResourcesContainer : public AssetContainer {
public:
    explicit ResourcesContainer(std::string configName) : AssetContainer(std::move(configName)) {}

    Task<> CacheAssetAsync(std::string assetName) override;

    /// Raises while the asset is being loaded asynchronously.
    void CacheAsset(std::string_view assetName) override;

    std::string GetLoadingPath(std::string_view assetName) const override;
};

}  // namespace QuorCommon
