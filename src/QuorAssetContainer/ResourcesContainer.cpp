/*
 * Caches the engine's built-in resources by name, taking each path from the catalogue and
 * converting it to the engine's form. Both ways of loading consult `LoadingAssets`: the
 * asynchronous one waits for a running load of the asset, the direct one raises.
 */
#include "QuorAssetContainer/ResourcesContainer.h"

#include "Host/Engine/Resources.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace QuorCommon {

Task<> ResourcesContainer::CacheAssetAsync(std::string assetName) {
    const auto self = RequireShared();
    co_await Host::WaitUntil([&] { return !LoadingAssets.contains(assetName); });
    // Tested after the wait, because the load waited for has normally filled the cache. If it
    // failed, this request loads the asset itself.
    if (!HasCached(assetName)) {
        co_await CacheWhenLoaded(assetName, Host::Resources::LoadAsync(GetLoadingPath(assetName)));
    }
}

void ResourcesContainer::CacheAsset(std::string_view assetName) {
    if (HasCached(assetName)) {
        return;
    }
    if (LoadingAssets.contains(assetName)) {
        throw Host::InvalidOperationError(
            Host::Format("ResourcesContainer::CacheAsset when loading asset -> {0}", assetName));
    }
    AddToCache(assetName, Host::Resources::Load(GetLoadingPath(assetName)));
}

std::string ResourcesContainer::GetLoadingPath(std::string_view assetName) const {
    const auto item = AssetsDic.find(assetName);
    if (item == AssetsDic.end()) {
        throw Host::ArgumentError(Host::Format("{0} not found in {1}", assetName, ConfigName));
    }
    return FilePathUtils::ToEngineResPath(item->second.AssetPath);
}

}  // namespace QuorCommon
