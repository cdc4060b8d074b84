#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Host/System/Record.h"

namespace QuorCommon {

class AssetContainer;

/// A `PreloadRequest` as the game's settings keep it.
struct PreloadRequestConfig {
    std::string ContainerName;
    std::vector<std::string> AssetList;
    QUOR_RECORD(PreloadRequestConfig, (), ContainerName, AssetList)
};

/// Assets of one container that are to be cached ahead of their use.
struct PreloadRequest {
    PreloadRequest(std::shared_ptr<AssetContainer> container, std::vector<std::string> assetNames);

    /// Finds the container with `AssetContainer::GetContainerByName`.
    explicit PreloadRequest(const PreloadRequestConfig& config);

    std::shared_ptr<AssetContainer> Container;
    std::vector<std::string> AssetNames;

    std::string ToString() const;
};

}  // namespace QuorCommon
