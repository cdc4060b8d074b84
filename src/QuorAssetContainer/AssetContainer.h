#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Task.h"
#include "QuorAssetContainer/AssetItem.h"
#include "QuorAssetContainer/PreloadRequest.h"

namespace QuorCommon {

class ICacheProcessor;
class SceneObjectPool;

/// A named catalogue of the game's assets, which hands them out by their short names and keeps them cached. A subclass
/// says how they are loaded.
///
/// Make a container with `std::make_shared`, after `AssetBundleManager::LoadManifest`. Its running tasks keep it alive.
/// Main thread only.
class AssetContainer : public std::enable_shared_from_this<AssetContainer> {
public:
    template <class Value>
    using ByName = boost::unordered_flat_map<std::string, Value, Host::TextHash, std::equal_to<>>;

    using GetAssetCallback =
        std::function<void(const Ref<Host::Object>& asset, std::string_view assetName, bool dontInstantiate)>;

    /// Told before each asset which part of the whole has been started.
    using Progress = std::function<void(float fraction, const std::string& assetName)>;

    static constexpr std::string_view ConfigBundleNamePrefix = "assetcontainer";
    static constexpr std::string_view ConfigFolderPath = "Assets/Etc/AssetContainer_Auto";

    /// The game sets it, for preload requests and `SceneObjectBundleRef`.
    static inline std::function<std::shared_ptr<AssetContainer>(const std::string& name)> GetContainerByName;

    // Kept for the game; the framework does not call them.
    static inline std::function<std::vector<std::shared_ptr<AssetContainer>>()> GetAllContainers;
    static inline std::function<std::vector<std::type_index>()> GetAllContainerTypes;

    /// What `GetContainerByName` answers. An unset hook raises an `InvalidOperationError`.
    static std::shared_ptr<AssetContainer> Find(const std::string& name);

    // Where a container's `AssetItemConfig` is stored.
    static std::string GetConfigAssetPath(std::string_view configName);
    static std::string GetConfigBundleName(std::string_view configName);

    /// Caches the requests' assets one after another. An asset that fails is logged and skipped.
    static Task<> PreLoadContainers(Progress onProgress, std::vector<PreloadRequest> requests);

    /// For each container, a request for all that it has in those bundles.
    static std::vector<PreloadRequest> CreateRequestsByBundleList(
        const std::vector<std::string>& bundleList, const std::vector<std::shared_ptr<AssetContainer>>& containers);

    AssetContainer(const AssetContainer&) = delete;
    AssetContainer& operator=(const AssetContainer&) = delete;
    virtual ~AssetContainer() = default;

    const std::string ConfigName;

    // The catalogue: by item name, the names in order, and the entries of each bundle in order. Only
    // `LoadAssetConfig` changes it.
    ByName<AssetItem> AssetsDic;
    std::vector<std::string> AssetsList;
    std::vector<std::pair<std::string, std::vector<AssetItem>>> BundleAssets;

    /// See `InitInspector`.
    Ref<SceneObject> Inspector;

    /// The names whose asynchronous load is running.
    std::unordered_set<std::string, Host::TextHash, std::equal_to<>> LoadingAssets;

    /// Reads the catalogue again, unless `config` names another container. A failure leaves the old one in place.
    void LoadAssetConfig(const Text& config = {});

    bool IsInContainer(std::string_view assetName) const { return !assetName.empty() && AssetsDic.contains(assetName); }

    /// Gives the container a persistent node in the scene, which keeps it alive from then on.
    AssetContainer& InitInspector();

    /// From now on instances of templates come from a pool, which by default hides idle ones by deactivating them.
    AssetContainer& EnableSceneObjectPool(std::shared_ptr<ICacheProcessor> cacheProcessor = nullptr);
    const Ref<SceneObjectPool>& Pool() const { return _pool; }

    /// Names the asset that stands in when a `T` is asked for by a name that the catalogue lacks. Once for each type.
    template <class T>
    AssetContainer& SetDefaultAsset(std::string assetName) {
        return SetDefaultAsset(typeid(T), std::move(assetName));
    }

    /// The callback runs each time that an asset is handed out.
    AssetContainer& SetGetAssetCallback(GetAssetCallback callback);

    /// The asset, loaded if need be. For a template it is a new instance under `trans`, which the caller owns, unless
    /// `dontInstantiate` is set; for a component type it is the component on that object.
    ///
    /// None for an empty name, for an asset that is no `T`, and for one that was destroyed with its bundle.
    template <std::derived_from<Host::Object> T>
    Ref<T> GetAsset(std::string_view assetName, const Ref<SceneObject>& trans = {}, bool dontInstantiate = false) {
        if (assetName.empty()) {
            return {};
        }
        if (const auto cached = _cachedAssets.find(assetName);
            cached != _cachedAssets.end() && cached->second.IsListed) {
            return HandOut<T>(cached->second, assetName, trans, dontInstantiate);
        }
        assetName = ListedOrDefault(assetName, typeid(T));
        CacheAsset(assetName);
        return HandOut<T>(FindCached(assetName), assetName, trans, dontInstantiate);
    }

    template <std::derived_from<Host::Object> T>
    Task<Ref<T>> GetAssetAsync(std::string assetName, Ref<SceneObject> trans = {}, bool dontInstantiate = false) {
        if (assetName.empty()) {
            co_return nullptr;
        }
        const auto self = shared_from_this();
        const std::string name(ListedOrDefault(assetName, typeid(T)));
        co_await CacheAssetAsync(name);
        co_return HandOut<T>(FindCached(name), name, trans, dontInstantiate);
    }

    /// Gives an instance back. Without a pool it is destroyed, and an error is logged.
    void ReleaseToSceneObjectPool(const Ref<SceneObject>& instance);
    void ClearSceneObjectPool();

    // For subclasses to fill in. Here each raises a `NotImplementedError`. The first two must do nothing for a name
    // that is cached, and may not be called for one.
    virtual Task<> CacheAssetAsync(std::string assetName);
    virtual void CacheAsset(std::string_view assetName);
    virtual std::string GetLoadingPath(std::string_view assetName) const;
    virtual std::string ReportDetailInfo() const;

    /// One after another. An asset that fails is logged and skipped.
    Task<> CacheAssetsAsync(std::vector<std::string> assetNames, Progress onProgress = {});

    bool HasCached(std::string_view assetName) const { return _cachedAssets.contains(assetName); }

    /// In no particular order.
    std::vector<std::string> GetAllCachedAssets() const;

    /// Raises when there is no asset, or when the name is cached already.
    void AddToCache(std::string_view assetName, const Ref<Host::Object>& loadedAsset);

    /// Also destroys the pool's idle instances of a template.
    void RemoveCachedAsset(std::string_view assetName);

    const std::string& ToString() const { return ConfigName; }

protected:
    /// Loads the catalogue.
    explicit AssetContainer(std::string configName);

    /// Caches what `load` answers. The name is in `LoadingAssets` until that ends, however it ends.
    Task<> CacheWhenLoaded(std::string assetName, Task<Ref<Host::Object>> load);

private:
    /// Holds all that handing out needs, so that a cached asset costs one lookup and its object is not touched.
    struct Cached {
        Ref<Host::Object> Asset;
        const std::type_info* Type;
        bool IsTemplate;
        bool IsListed;  ///< Whether the name is in the catalogue.
    };

    template <class T>
    Ref<T> HandOut(const Cached& cached, std::string_view assetName, const Ref<SceneObject>& trans,
                   bool dontInstantiate) {
        Ref<T> asset = GetAssetFromCache<T>(cached, assetName, trans, dontInstantiate);
        if (const auto callback = _getAssetCallback) {
            (*callback)(asset, assetName, dontInstantiate);
        }
        return asset;
    }

    template <class T>
    Ref<T> GetAssetFromCache(const Cached& cached, std::string_view assetName, const Ref<SceneObject>& trans,
                             bool dontInstantiate) {
        if constexpr (std::derived_from<T, Host::Component>) {
            if (!cached.IsTemplate) {
                ThrowNoTemplate(typeid(T), assetName);
            }
            const auto object = GetAssetFromCache<SceneObject>(cached, assetName, trans, dontInstantiate);
            return object ? object->template GetComponent<T>() : nullptr;
        } else if (!cached.IsTemplate || dontInstantiate) {
            return cached.Type == &typeid(T) ? cached.Asset.AsKnown<T>() : cached.Asset.As<T>();
        } else if constexpr (std::same_as<T, SceneObject>) {
            return Instantiate(cached.Asset.AsKnown<SceneObject>(), trans);
        } else {
            ThrowNotInstantiable(typeid(T), assetName);
        }
    }

    AssetContainer& SetDefaultAsset(const std::type_info& type, std::string assetName);
    std::string_view ListedOrDefault(std::string_view assetName, const std::type_info& type) const;
    const Cached& FindCached(std::string_view assetName) const;

    Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& trans);

    [[noreturn]] static void ThrowNoTemplate(const std::type_info& type, std::string_view assetName);
    [[noreturn]] static void ThrowNotInstantiable(const std::type_info& type, std::string_view assetName);

    std::unordered_map<std::type_index, std::string> _defaultAssetTable;
    ByName<Cached> _cachedAssets;

    /// Shared, so that it may replace itself without each call making a copy of it.
    std::shared_ptr<const GetAssetCallback> _getAssetCallback;
    Ref<SceneObjectPool> _pool;
};

}  // namespace QuorCommon
