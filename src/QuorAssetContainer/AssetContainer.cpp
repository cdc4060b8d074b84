#include "QuorAssetContainer/AssetContainer.h"

#include "Host/Engine/Assets/AssetTypes.h"
#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/ScopeExit.h"
#include "QuorAssetContainer/AssetBundleManager.h"
#include "QuorAssetContainer/AssetContainerComponent.h"
#include "QuorCommon/Pools/SceneObjectPool.h"

namespace QuorCommon {
namespace {

float Fraction(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

std::shared_ptr<AssetContainer> AssetContainer::Find(const std::string& name) {
    return Host::Require(GetContainerByName, "AssetContainer.GetContainerByName")(name);
}

std::string AssetContainer::GetConfigAssetPath(std::string_view configName) {
    return Host::Format("{0}/{1}.asset", ConfigFolderPath, configName);
}

std::string AssetContainer::GetConfigBundleName(std::string_view configName) {
    return Host::ToLower(Host::Format("{0}_{1}", ConfigBundleNamePrefix, configName));
}

Task<> AssetContainer::PreLoadContainers(Progress onProgress, std::vector<PreloadRequest> requests) {
    Host::Require(onProgress, "onProgress");
    std::size_t total = 0;
    for (const PreloadRequest& request : requests) {
        total += request.AssetNames.size();
    }
    std::size_t started = 0;
    const Progress report = [&](float, const std::string& name) { onProgress(Fraction(started++, total), name); };
    for (const PreloadRequest& request : requests) {
        co_await Host::Require(request.Container, "PreloadRequest.Container")
            ->CacheAssetsAsync(request.AssetNames, report);
    }
}

std::vector<PreloadRequest> AssetContainer::CreateRequestsByBundleList(
    const std::vector<std::string>& bundleList, const std::vector<std::shared_ptr<AssetContainer>>& containers) {
    std::unordered_set<std::string> wanted;
    for (const std::string& bundleName : bundleList) {
        wanted.insert(Host::ToLower(bundleName));
    }
    std::vector<PreloadRequest> requests;
    for (const auto& container : containers) {
        std::vector<std::string> names;
        for (const auto& [bundleName, items] : Host::Require(container, "container")->BundleAssets) {
            if (wanted.contains(bundleName)) {
                for (const AssetItem& item : items) {
                    names.push_back(item.ItemName);
                }
            }
        }
        requests.emplace_back(container, std::move(names));
    }
    return requests;
}

AssetContainer::AssetContainer(std::string configName) : ConfigName(std::move(configName)) {
    LoadAssetConfig();
}

AssetContainer::~AssetContainer() {
    if (const auto component = Inspector ? Inspector->GetComponent<AssetContainerComponent>() : nullptr;
        component && component->Container.get() == this) {
        component->Container = nullptr;
        Host::Destroy(Inspector);
    }
}

std::shared_ptr<AssetContainer> AssetContainer::RequireShared() {
    auto self = KeepAlive();
    if (!self) {
        throw Host::InvalidOperationError(
            Host::Format("The container {0} must be owned by a std::shared_ptr for this", ConfigName));
    }
    return self;
}

void AssetContainer::LoadAssetConfig(const Text& config) {
    if (config && *config != ConfigName) {
        return;
    }
    const auto self = KeepAlive();
    const std::string path = GetConfigAssetPath(ConfigName);
    const std::string bundleName = GetConfigBundleName(ConfigName);
    Host::AssetTypes::AddRecord<AssetItemConfig>();
    const auto catalogue = AssetBundleManager::LoadAssetInAssetBundle<AssetItemConfig>(path, bundleName);
    if (!catalogue) {
        throw Host::InvalidOperationError(Host::Format("{0} not found, bundle:{1}!", path, bundleName));
    }

    decltype(AssetsDic) byName;
    decltype(AssetsList) names;
    decltype(BundleAssets) bundles;
    ByName<std::size_t> placeOfBundle;
    for (const AssetItem& item : catalogue->Items) {
        if (!byName.try_emplace(item.ItemName, item).second) {
            throw Host::FormatError(Host::Format("{0} lists the item {1} twice", path, item.ItemName));
        }
        names.push_back(item.ItemName);
        if (!item.AssetBundleName.empty()) {
            const auto [place, isNew] = placeOfBundle.try_emplace(item.AssetBundleName, bundles.size());
            if (isNew) {
                bundles.push_back({item.AssetBundleName, {}});
            }
            bundles[place->second].second.push_back(item);
        }
    }
    AssetsDic = std::move(byName);
    AssetsList = std::move(names);
    BundleAssets = std::move(bundles);
    for (auto& [name, cached] : _cachedAssets) {
        cached.IsListed = AssetsDic.contains(std::string_view(name));
    }
}

AssetContainer& AssetContainer::InitInspector() {
    if (!Inspector) {
        Inspector = SceneObject::Create(Host::Format("[AssetContainer: {0}]", ConfigName));
        // Inside a constructor there is no owner to share with yet, so the pointer owns nothing until the first frame.
        Inspector->AddComponent<AssetContainerComponent>()->Container = {KeepAlive(), this};
        Inspector->IsPersistent = true;
    }
    return *this;
}

AssetContainer& AssetContainer::EnableSceneObjectPool(std::shared_ptr<ICacheProcessor> cacheProcessor) {
    InitInspector();
    if (cacheProcessor) {
        _pool = SceneObjectPool::CreateRaw(ConfigName, Inspector);
        _pool->CacheProcessor = std::move(cacheProcessor);
    } else {
        _pool = SceneObjectPool::CreateSetActivePool(ConfigName, Inspector);
    }
    return *this;
}

AssetContainer& AssetContainer::SetDefaultAsset(const std::type_info& type, std::string assetName) {
    if (const auto [entry, isNew] = _defaultAssetTable.try_emplace(type, std::move(assetName)); !isNew) {
        throw Host::InvalidOperationError(
            Host::Format("Default {0} asset is already exist: {1}", Host::FullTypeName(type), entry->second));
    }
    return *this;
}

AssetContainer& AssetContainer::SetGetAssetCallback(GetAssetCallback callback) {
    _getAssetCallback = std::move(callback);
    return *this;
}

void AssetContainer::ReleaseToSceneObjectPool(const Ref<SceneObject>& instance) {
    if (!instance) {
        return;
    }
    if (_pool) {
        _pool->Release(instance);
        return;
    }
    Host::Destroy(instance);
    Host::Log::Error(Host::Format(
        "AssetContainer:Release {0} in {1} but SceneObject pool not found, please call 'EnableSceneObjectPool' first",
        instance->Name(), ConfigName));
}

void AssetContainer::ClearSceneObjectPool() {
    if (_pool) {
        _pool->ClearAll();
    }
}

Task<> AssetContainer::CacheAssetAsync(std::string) {
    return Host::FailedTask<void>(Host::NotImplementedError());
}

void AssetContainer::CacheAsset(std::string_view) {
    throw Host::NotImplementedError();
}

std::string AssetContainer::GetLoadingPath(std::string_view) const {
    throw Host::NotImplementedError();
}

std::string AssetContainer::ReportDetailInfo() const {
    throw Host::NotImplementedError();
}

Task<> AssetContainer::CacheAssetsAsync(std::vector<std::string> assetNames, Progress onProgress) {
    const auto self = RequireShared();
    for (std::size_t i = 0; i < assetNames.size(); ++i) {
        onProgress.CallIfSet(Fraction(i, assetNames.size()), assetNames[i]);
        try {
            co_await CacheAssetAsync(assetNames[i]);
        } catch (const std::exception& failure) {
            Host::Log::Error(Host::Format("preload {0} failed\n{1}", assetNames[i], failure));
        }
    }
}

std::vector<std::string> AssetContainer::GetAllCachedAssets() const {
    std::vector<std::string> names;
    for (const auto& [name, cached] : _cachedAssets) {
        names.emplace_back(std::string_view(name));
    }
    return names;
}

void AssetContainer::AddToCache(std::string_view assetName, const Ref<Host::Object>& loadedAsset) {
    if (!loadedAsset) {
        throw Host::ArgumentError(Host::Format(
            "AddToCache: {0}资源找不到。是因为资源配置的路径和实际路径不一致，建议重新刷新资源配置", assetName));
    }
    const Host::Object& asset = *loadedAsset;
    const Cached cached{.Asset = loadedAsset,
                        .Type = &typeid(asset),
                        .IsTemplate = static_cast<bool>(loadedAsset.As<SceneObject>()),
                        .IsListed = AssetsDic.contains(assetName)};
    _lastFound = nullptr;
    if (!_cachedAssets.try_emplace(CachedName(assetName), cached).second) {
        throw Host::ArgumentError(Host::Format("{0} is already cached in {1}", assetName, ConfigName));
    }
}

void AssetContainer::RemoveCachedAsset(std::string_view assetName) {
    const auto cached = _cachedAssets.find(assetName);
    if (cached == _cachedAssets.end()) {
        return;
    }
    // The entry goes first, since the instances' callbacks may change the cache.
    const Cached removed = cached->second;
    _lastFound = nullptr;
    _cachedAssets.erase(cached);
    if (_pool && removed.IsTemplate) {
        _pool->ClearOneTemplate(removed.Asset.AsKnown<SceneObject>());
    }
}

Task<> AssetContainer::CacheWhenLoaded(std::string assetName, Task<Ref<Host::Object>> load) {
    const auto self = RequireShared();
    LoadingAssets.insert(assetName);
    const Host::ScopeExit endLoading([&] { LoadingAssets.erase(assetName); });
    AddToCache(assetName, co_await load);
}

std::string_view AssetContainer::ListedOrDefault(std::string_view assetName, const std::type_info& type) const {
    if (AssetsDic.contains(assetName)) {
        return assetName;
    }
    const auto standIn = _defaultAssetTable.find(type);
    if (standIn == _defaultAssetTable.end()) {
        throw Host::ArgumentError(Host::Format("{0} not found in {1}, and haven't set default asset for {2} yet.",
                                               assetName, ConfigName, Host::TypeName(type)));
    }
    Host::Log::Warning(Host::Format("AssetContainer {0} not found in {1}, use default asset {2} instead!", assetName,
                                    ConfigName, standIn->second));
    return standIn->second;
}

Ref<SceneObject> AssetContainer::Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& trans) {
    if (!original) {
        return {};
    }
    return _pool ? _pool->Get(original, trans) : SceneObject::Instantiate(original, trans);
}

void AssetContainer::ThrowNotCached(std::string_view assetName) const {
    throw Host::InvalidOperationError(Host::Format("{0} is not cached in {1}", assetName, ConfigName));
}

void AssetContainer::ThrowNoTemplate(const std::type_info& type, std::string_view assetName) {
    throw Host::InvalidOperationError(
        Host::Format("fetching the component {0} from {1}, which is no SceneObject template, is not allowed",
                     Host::TypeName(type), assetName));
}

void AssetContainer::ThrowNotInstantiable(const std::type_info& type, std::string_view assetName) {
    throw Host::InvalidOperationError(
        Host::Format("fetching {0} from a SceneObject template {1} is not allowed", Host::TypeName(type), assetName));
}

}  // namespace QuorCommon
