#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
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
#include "Host/System/Callback.h"
#include "QuorAssetContainer/AssetItem.h"
#include "QuorAssetContainer/PreloadRequest.h"

namespace QuorCommon {

class ICacheProcessor;
class SceneObjectPool;

/// A named catalogue of the game's assets, which hands them out by their short names and keeps them cached. A subclass
/// says how they are loaded.
///
/// Make a container with `std::make_shared`, after `AssetBundleManager::LoadManifest`. Its running tasks keep it alive,
/// so all that takes frames or may have to wait raises an `InvalidOperationError` for a container that no `shared_ptr`
/// owns, or none yet. Main thread only.
class AssetContainer : public std::enable_shared_from_this<AssetContainer> {
public:
    template <class Value>
    using ByName = boost::unordered_flat_map<std::string, Value, Host::TextHash, std::equal_to<>>;

    using GetAssetCallback =
        Host::Callback<void(const Ref<Host::Object>& asset, std::string_view assetName, bool dontInstantiate)>;

    /// Told before each asset which part of the whole has been started.
    using Progress = Host::Callback<void(float fraction, const std::string& assetName)>;

    static constexpr std::string_view ConfigBundleNamePrefix = "assetcontainer";
    static constexpr std::string_view ConfigFolderPath = "Assets/Etc/AssetContainer_Auto";

    /// The game sets it, for preload requests and `SceneObjectBundleRef`.
    static inline Host::Callback<std::shared_ptr<AssetContainer>(const std::string& name)> GetContainerByName;

    // Kept for the game; the framework does not call them.
    static inline Host::Callback<std::vector<std::shared_ptr<AssetContainer>>()> GetAllContainers;
    static inline Host::Callback<std::vector<std::type_index>()> GetAllContainerTypes;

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
    virtual ~AssetContainer();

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

    /// Gives the container a persistent node in the scene, which keeps it alive from then on. A subclass's constructor
    /// may call this and the next; the node then keeps it alive from its first frame on.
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
        const auto self = KeepAlive();
        if (const Cached* cached = LookUp(assetName); cached == nullptr || !cached->IsListed) {
            assetName = ListedOrDefault(assetName, typeid(T));
        }
        CacheAsset(assetName);
        return HandOut<T>(FindCached(assetName), assetName, trans, dontInstantiate);
    }

    template <std::derived_from<Host::Object> T>
    Task<Ref<T>> GetAssetAsync(std::string assetName, Ref<SceneObject> trans = {}, bool dontInstantiate = false) {
        if (assetName.empty()) {
            co_return nullptr;
        }
        const auto self = RequireShared();
        const std::string name(ListedOrDefault(assetName, typeid(T)));
        co_await CacheAssetAsync(name);
        co_return HandOut<T>(FindCached(name), name, trans, dontInstantiate);
    }

    /// Gives an instance back. Without a pool it is destroyed, and an error is logged.
    void ReleaseToSceneObjectPool(const Ref<SceneObject>& instance);
    void ClearSceneObjectPool();

    // For subclasses to fill in. Here each raises a `NotImplementedError`. Every request calls one of the first two,
    // also for a name that is cached.
    virtual Task<> CacheAssetAsync(std::string assetName);
    virtual void CacheAsset(std::string_view assetName);
    virtual std::string GetLoadingPath(std::string_view assetName) const;
    virtual std::string ReportDetailInfo() const;

    /// One after another. An asset that fails is logged and skipped.
    Task<> CacheAssetsAsync(std::vector<std::string> assetNames, Progress onProgress = {});

    bool HasCached(std::string_view assetName) const { return LookUpAgain(assetName) != nullptr; }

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

    /// A share of the container, for work that goes on after the call. Raises when no `shared_ptr` owns it.
    std::shared_ptr<AssetContainer> RequireShared();

    /// The same or null, for a call during which the game's code may drop the container.
    std::shared_ptr<AssetContainer> KeepAlive() {
        if (_weakSelf.expired()) {
            _weakSelf = weak_from_this();
        }
        return _weakSelf.lock();
    }

    /// Caches what `load` answers. The name is in `LoadingAssets` until that ends, however it ends.
    Task<> CacheWhenLoaded(std::string assetName, Task<Ref<Host::Object>> load);

private:
    friend class AssetContainerComponent;

    /// A name as the cache holds it. One of up to 23 bytes, which is what fits beside the size and the pointer to a
    /// longer one, is kept in the key itself, so that finding a cached asset reads one place in memory and not two.
    class CachedName {
    public:
        explicit CachedName(std::string_view name) {
            if (name.size() <= _short.size()) {
                std::ranges::copy(name, _short.begin());
                _shortSize = static_cast<std::uint8_t>(name.size());
            } else {
                _long = std::make_unique<const std::string>(name);
            }
        }

        operator std::string_view() const { return _long ? *_long : std::string_view(_short.data(), _shortSize); }

    private:
        std::array<char, 23> _short{};
        std::uint8_t _shortSize = 0;
        std::unique_ptr<const std::string> _long;
    };

    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };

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
        _getAssetCallback.CallIfSet(asset, assetName, dontInstantiate);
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

    const Cached* LookUp(std::string_view assetName) const {
        const auto found = _cachedAssets.find(assetName);
        _lastFound = found != _cachedAssets.end() ? &*found : nullptr;
        return _lastFound != nullptr ? &_lastFound->second : nullptr;
    }

    /// The same, and quicker for the name that was found last.
    const Cached* LookUpAgain(std::string_view assetName) const {
        return _lastFound != nullptr && std::string_view(_lastFound->first) == assetName ? &_lastFound->second
                                                                                         : LookUp(assetName);
    }

    const Cached& FindCached(std::string_view assetName) const {
        const Cached* cached = LookUpAgain(assetName);
        if (cached == nullptr) {
            ThrowNotCached(assetName);
        }
        return *cached;
    }

    Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& trans);

    [[noreturn]] void ThrowNotCached(std::string_view assetName) const;
    [[noreturn]] static void ThrowNoTemplate(const std::type_info& type, std::string_view assetName);
    [[noreturn]] static void ThrowNotInstantiable(const std::type_info& type, std::string_view assetName);

    std::unordered_map<std::type_index, std::string> _defaultAssetTable;
    using Cache = boost::unordered_flat_map<CachedName, Cached, Host::TextHash, NameEqual>;
    Cache _cachedAssets;

    /// One request asks for its entry three times. Forgotten whenever the cache changes.
    mutable const Cache::value_type* _lastFound = nullptr;

    GetAssetCallback _getAssetCallback;
    Ref<SceneObjectPool> _pool;

    /// Spares each request the counting that a copy from `weak_from_this` costs.
    std::weak_ptr<AssetContainer> _weakSelf;
};

}  // namespace QuorCommon
