#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "QuorAssetContainer/AssetBundleWrapper.h"
#include "QuorAssetContainer/AssetContainer.h"

namespace QuorCommon {

/// A container of assets in bundles, which also decides when a bundle may be unloaded.
///
/// Each user of a bundle holds a key on it. Keys are counted per container although bundles are shared, so one
/// container can unload what another has cached; that asset then tests as gone.
class BundleAssetContainer : public AssetContainer {
public:
    explicit BundleAssetContainer(std::string configName) : AssetContainer(std::move(configName)) {}

    /// Loads the asset only after the loads of its bundle's dependencies have ended.
    Task<> CacheAssetAsync(std::string assetName) override;

    /// Raises while the asset or its bundle is being loaded asynchronously.
    void CacheAsset(std::string_view assetName) override;

    std::string GetLoadingPath(std::string_view assetName) const override;

    /// The container's loaded bundles with their keys.
    std::string ReportDetailInfo() const override;

    /// Does nothing in the player.
    void CacheAssetInEditor(std::string_view /*assetName*/) {}

    std::string GetBundleName(std::string_view assetName) const;

    /// Whether one of its `CacheAssetAsync` calls is running. Until that ends, it unloads nothing.
    bool IsBusy() const { return _curAsyncTask > 0; }

    /// Whether the release of a bundle's last key starts a collection. At first it does not.
    BundleAssetContainer& SetAutoGC(bool autoGC);

    /// The bundles that no collection unloads.
    BundleAssetContainer& SetGCWhiteList(std::unordered_set<std::string> whiteList);

    /// A key is any text, and may be held several times.
    void RetainAssetBundle(const std::string& bundleName, std::string keyInfo = "");
    void ReleaseAssetBundle(const std::string& bundleName, const std::string& keyInfo = "");

    /// Has the object hold a key for as long as it lives, unless it has a `SceneObjectBundleRef` already.
    void SetSceneObjectBundleRef(const Ref<SceneObject>& target, std::string bundleName, std::string keyInfo = "");

    // The next three run as soon as the container is not busy, and report their failures only to the log. They raise at
    // once when no `shared_ptr` owns it.

    /// Unloads, with their assets, the bundles whose keys have all been released and that no staying bundle needs.
    void ExecuteAssetBundleGC();

    /// Drops the bundle's assets from the cache and unloads it, whether it is held or not.
    void KillBundle(std::string bundleName, bool unloadAllLoadedObjects);
    void KillBundle(const AssetBundleWrapper& bundleWrapper, bool unloadAllLoadedObjects);

private:
    // The caller keeps the container alive until these two have ended.
    Task<> CollectWhenIdle();
    Task<> KillWhenIdle(std::string bundleName, bool unloadAllLoadedObjects);

    bool IsReleased(const std::string& bundleName) const;
    bool CanUnload(const AssetBundleWrapper& target) const;

    /// Null for a bundle in which the catalogue has nothing.
    const std::vector<AssetItem>* ItemsIn(const std::string& bundleName) const;

    std::int32_t _curAsyncTask = 0;
    std::unordered_map<std::string, std::list<std::string>> _bundleRefTable;
    bool _autoGC = false;
    std::unordered_set<std::string> _whiteList;
};

}  // namespace QuorCommon
