/*
 * Keeps one wrapper for each bundle name and loads assets through them. The first request for a
 * name makes its wrapper and links it to its dependencies by the manifest, so `LoadManifest` comes
 * before other bundles. Loading itself is left to the wrappers, which use the loader set here.
 */
#include "QuorAssetContainer/AssetBundleManager.h"

#include <deque>
#include <unordered_map>

#include "Host/Engine/Assets/BundleManifest.h"
#include "Host/Engine/Engine.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/ScopeExit.h"
#include "QuorAssetContainer/DefaultAssetBundleLoader.h"
#include "QuorCommon/Utils/ApplicationUtils.h"

namespace QuorCommon {
namespace {

using State = AssetBundleWrapper::State;

struct Registry {
    // A deque, since adding at its end leaves the wrappers where they are. The map, the wrappers'
    // links and the callers hold their addresses.
    std::deque<AssetBundleWrapper> Wrappers;
    std::unordered_map<std::string_view, AssetBundleWrapper*> WrappersByName;
    Ref<Host::BundleManifest> Manifest;
};

}  // namespace

std::shared_ptr<IAssetBundleLoader> AssetBundleManager::AssetBundleLoader =
    std::make_shared<DefaultAssetBundleLoader>();

std::string AssetBundleManager::AssetBundlesPath() {
    return Host::Format("{0}/{1}", ApplicationUtils::StreamingAssetsPath(), AssetBundlesFolderName);
}

void AssetBundleManager::LoadManifest() {
    // The manifest's bundle is unloaded again by default, while the manifest stays. Wrappers that
    // exist already keep the dependencies of the manifest they were made with.
    Host::EngineState<Registry>().Manifest =
        LoadAssetInAssetBundle<Host::BundleManifest>(ManifestAssetPath, AssetBundlesFolderName);
}

Ref<Host::Object> AssetBundleManager::LoadAsset(std::string_view assetPath, std::string_view bundleName,
                                                bool disposeBundle) {
    AssetBundleWrapper& wrapper = GetAssetBundleWrapper(bundleName);
    if (wrapper.BundleState() == State::Unloaded) {
        wrapper.Load();
    }
    // Raises if the bundle is still loading asynchronously or if the load above brought nothing.
    Host::AssetBundle& bundle = wrapper.RequireContent();
    // Runs after the asset has been fetched, and also if that raises. It unloads the bundle even
    // if it was loaded before this call, but leaves its dependencies loaded.
    const Host::ScopeExit dispose([&] {
        if (disposeBundle) {
            wrapper.UnLoad(false);
        }
    });
    return bundle.Load(assetPath);
}

AssetBundleWrapper& AssetBundleManager::GetAssetBundleWrapper(std::string_view bundleName) {
    if (bundleName.empty()) {
        throw Host::ArgumentError("GetAssetBundleWrapper:: bundleName null");
    }
    auto& registry = Host::EngineState<Registry>();
    if (const auto known = registry.WrappersByName.find(bundleName); known != registry.WrappersByName.end()) {
        return *known->second;
    }
    // The manifest's own bundle is exempt, or the manifest could never be loaded.
    const bool hasDependencies = bundleName != AssetBundlesFolderName;
    if (hasDependencies && !registry.Manifest) {
        throw Host::InvalidOperationError("Call LoadManifest before use it.");
    }

    // Registered first, since its dependencies may lead back to it.
    AssetBundleWrapper& wrapper = registry.Wrappers.emplace_back(std::string(bundleName));
    // The key is a view, so it must point into the wrapper's own name and not into the caller's
    // text.
    registry.WrappersByName.emplace(wrapper.BundleName, &wrapper);
    if (hasDependencies) {
        wrapper.InitDependencies(*registry.Manifest);
    }
    return wrapper;
}

State AssetBundleManager::GetAssetBundleState(std::string_view bundleName) {
    // Asking for the state registers an unknown bundle, so this needs the manifest too.
    return GetAssetBundleWrapper(bundleName).BundleState();
}

void AssetBundleManager::CacheAssetBundle(std::string_view bundleName) {
    GetAssetBundleWrapper(bundleName).Load();
}

// The name is taken by value, so that the coroutine has its own copy however long it waits.
Task<> AssetBundleManager::CacheAssetBundleAsync(std::string bundleName) {
    co_await GetAssetBundleWrapper(bundleName).LoadAsync();
}

std::vector<AssetBundleWrapper*> AssetBundleManager::GetLoadedBundleList() {
    auto wrappers = GetKnownBundleList();
    std::erase_if(wrappers, [](const AssetBundleWrapper* wrapper) { return wrapper->BundleState() != State::Loaded; });
    return wrappers;
}

std::vector<AssetBundleWrapper*> AssetBundleManager::GetKnownBundleList() {
    std::vector<AssetBundleWrapper*> wrappers;
    for (AssetBundleWrapper& wrapper : Host::EngineState<Registry>().Wrappers) {
        wrappers.push_back(&wrapper);
    }
    return wrappers;
}

}  // namespace QuorCommon
