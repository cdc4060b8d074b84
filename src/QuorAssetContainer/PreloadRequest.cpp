/*
 * Pairs a container with the names of the assets to cache from it, given either directly or by a
 * config that names the container.
 */
#include "QuorAssetContainer/PreloadRequest.h"

#include <utility>

#include "Host/System/Format.h"
#include "QuorAssetContainer/AssetContainer.h"

namespace QuorCommon {

PreloadRequest::PreloadRequest(std::shared_ptr<AssetContainer> container, std::vector<std::string> assetNames)
    : Container(std::move(container)), AssetNames(std::move(assetNames)) {}

// The container is looked up once, here, and the config's list is copied, so the request does not
// need the config afterwards.
PreloadRequest::PreloadRequest(const PreloadRequestConfig& config)
    : PreloadRequest(AssetContainer::Find(config.ContainerName), config.AssetList) {}

std::string PreloadRequest::ToString() const {
    return Host::Format("PreloadRequest {0} {1}", Container, AssetNames.size());
}

}  // namespace QuorCommon
