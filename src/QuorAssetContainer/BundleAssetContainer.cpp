/*
 * Caches assets out of shared bundles, and unloads a bundle once its keys are gone. A caching call
 * finds the asset's bundle in the catalogue, gets that bundle loaded, then loads the asset from
 * its content into the cache. `_curAsyncTask` counts the running asynchronous calls, and both
 * collections and kills wait for it to reach 0 before they choose or unload anything.
 * `_bundleRefTable` lists the keys held on each bundle. A collection picks the bundles whose list
 * has been emptied and passes them to `KillBundle`, which clears their assets from the cache
 * before the unload.
 */
#include "QuorAssetContainer/BundleAssetContainer.h"

#include <algorithm>

#include "Host/Engine/Log.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/ScopeExit.h"
#include "QuorAssetContainer/AssetBundleManager.h"
#include "QuorAssetContainer/SceneObjectBundleRef.h"
#include "QuorCommon/Utils/DebugUtils.h"

namespace QuorCommon {

using State = AssetBundleWrapper::State;

Task<> BundleAssetContainer::CacheAssetAsync(std::string assetName) {
    if (HasCached(assetName)) {
        co_return;
    }
    const auto self = RequireShared();
    AssetBundleWrapper& bundle = AssetBundleManager::GetAssetBundleWrapper(GetBundleName(assetName));
    ++_curAsyncTask;
    // Ends the count however the call ends, an exception included. `self` is declared earlier and
    // so destroyed later, which keeps the container alive for this decrement.
    const Host::ScopeExit endTask([this] { --_curAsyncTask; });

    // Other requests run between the steps, so each step looks at the state afresh.
    while (true) {
        const State state = bundle.BundleState();
        // Waits while the bundle, this same asset or the bundle's dependencies are being loaded.
        // The test of `LoadingAssets` keeps two requests for one asset from loading it twice.
        if (state == State::Loading || LoadingAssets.contains(assetName) ||
            (state == State::Loaded && bundle.IsLoadingDependencies())) {
            co_await Host::NextFrame();
        } else if (state == State::Unloaded) {
            // Goes round again afterwards instead of loading the asset at once, because the
            // dependencies may still be loading at that point.
            co_await bundle.LoadAsync();
            bundle.RequireContent();
        } else if (!HasCached(assetName)) {
            co_return co_await CacheWhenLoaded(assetName, bundle.Content->LoadAsync(GetLoadingPath(assetName)));
        } else {
            co_return;
        }
    }
}

void BundleAssetContainer::CacheAsset(std::string_view assetName) {
    if (HasCached(assetName)) {
        return;
    }
    if (LoadingAssets.contains(assetName)) {
        throw Host::InvalidOperationError(
            Host::Format("{0} BundledAssetContainer::CacheAsset when loading asset -> {1}", ConfigName, assetName));
    }
    AssetBundleWrapper& bundle = AssetBundleManager::GetAssetBundleWrapper(GetBundleName(assetName));
    if (bundle.BundleState() == State::Loading) {
        throw Host::InvalidOperationError(
            Host::Format("{0} BundledAssetContainer::CacheAsset when loading bundle -> {1}", ConfigName, bundle));
    }
    const auto self = KeepAlive();
    bundle.Load();
    AddToCache(assetName, bundle.RequireContent().Load(GetLoadingPath(assetName)));
}

std::string BundleAssetContainer::GetLoadingPath(std::string_view assetName) const {
    const auto item = AssetsDic.find(assetName);
    if (item == AssetsDic.end()) {
        throw Host::ArgumentError(
            Host::Format("{0} GetLoadingPath::{1} 资源路径找不到，可能是忘了刷新资源配置", ConfigName, assetName));
    }
    return item->second.AssetPath;
}

std::string BundleAssetContainer::ReportDetailInfo() const {
    std::string held;
    std::string neverHeld;
    for (const AssetBundleWrapper* bundle : AssetBundleManager::GetLoadedBundleList()) {
        if (ItemsIn(bundle->BundleName) == nullptr) {
            continue;
        }
        // An entry without keys is listed here too, with a count of 0. The other branch is for
        // bundles that have no entry at all.
        if (const auto keys = _bundleRefTable.find(bundle->BundleName); keys != _bundleRefTable.end()) {
            held +=
                Host::Format("{0}:{1}:{2}\n\n", bundle, keys->second.size(), DebugUtils::ToDebuggingStr(keys->second));
        } else {
            neverHeld += Host::Format("-> {0} <-\n", bundle);
        }
    }
    return Host::Format("{0}\n{1}IsBusy:{2}", held, neverHeld, IsBusy());
}

std::string BundleAssetContainer::GetBundleName(std::string_view assetName) const {
    const auto item = AssetsDic.find(assetName);
    if (item == AssetsDic.end()) {
        throw Host::ArgumentError(Host::Format("{0} GetBundleName:{1} item not found!", ConfigName, assetName));
    }
    if (item->second.AssetBundleName.empty()) {
        throw Host::ArgumentError(Host::Format("{0} GetBundleName:{1} asset bundle not found!", ConfigName, assetName));
    }
    return item->second.AssetBundleName;
}

BundleAssetContainer& BundleAssetContainer::SetAutoGC(bool autoGC) {
    _autoGC = autoGC;
    return *this;
}

BundleAssetContainer& BundleAssetContainer::SetGCWhiteList(std::unordered_set<std::string> whiteList) {
    _whiteList = std::move(whiteList);
    return *this;
}

// The first key creates the bundle's entry, and the entry stays when its last key goes. After one
// retain and one release the list is empty, so the bundle can be collected. A bundle without an
// entry cannot.
void BundleAssetContainer::RetainAssetBundle(const std::string& bundleName, std::string keyInfo) {
    _bundleRefTable[bundleName].push_back(std::move(keyInfo));
}

void BundleAssetContainer::ReleaseAssetBundle(const std::string& bundleName, const std::string& keyInfo) {
    const auto entry = _bundleRefTable.find(bundleName);
    if (entry == _bundleRefTable.end()) {
        Host::Log::Error(Host::Format("ReleaseAssetBundle:: bundleName not found! {0} {1}", bundleName, keyInfo));
        return;
    }
    std::list<std::string>& keys = entry->second;
    const auto key = std::ranges::find(keys, keyInfo);
    if (key == keys.end()) {
        Host::Log::Error(Host::Format("ReleaseAssetBundle:: keyInfo not found! {0} {1}", bundleName, keyInfo));
        return;
    }
    // Takes out a single match, so a key retained twice needs two releases: {a, a} becomes {a},
    // and the bundle is still held.
    keys.erase(key);
    if (keys.empty() && _autoGC) {
        // The collection looks at all loaded bundles, not just this one, since this release may
        // also free the bundles it depends on.
        ExecuteAssetBundleGC();
    }
}

void BundleAssetContainer::SetSceneObjectBundleRef(const Ref<SceneObject>& target, std::string bundleName,
                                                   std::string keyInfo) {
    if (!target->GetComponent<SceneObjectBundleRef>()) {
        // The component gets the container's name, not a pointer, and looks the container up by it
        // whenever it needs it.
        target->AddComponent<SceneObjectBundleRef>()->Set(std::move(bundleName), ConfigName, std::move(keyInfo));
    }
}

void BundleAssetContainer::ExecuteAssetBundleGC() {
    const auto self = RequireShared();
    CollectWhenIdle().KeepAlive(self);
}

void BundleAssetContainer::KillBundle(std::string bundleName, bool unloadAllLoadedObjects) {
    const auto self = RequireShared();
    KillWhenIdle(std::move(bundleName), unloadAllLoadedObjects).KeepAlive(self);
}

void BundleAssetContainer::KillBundle(const AssetBundleWrapper& bundleWrapper, bool unloadAllLoadedObjects) {
    KillBundle(bundleWrapper.BundleName, unloadAllLoadedObjects);
}

Task<> BundleAssetContainer::CollectWhenIdle() {
    co_await Host::WaitUntil([this] { return !IsBusy(); });

    // All is decided before the first bundle goes.
    auto unneeded = AssetBundleManager::GetLoadedBundleList();
    // Erasing an entry makes `IsReleased` false for that bundle, so testing and erasing in one
    // loop would go wrong. Say A depends on B and both are released: with A's entry erased while A
    // is still loaded, B would fail the test and stay.
    std::erase_if(unneeded, [this](const AssetBundleWrapper* bundle) { return !CanUnload(*bundle); });
    for (const AssetBundleWrapper* bundle : unneeded) {
        // If the bundle is loaded again, it starts without an entry and needs a new retain and
        // release before it can be collected.
        _bundleRefTable.erase(bundle->BundleName);
        KillBundle(*bundle, true);
    }
}

// Takes the name by value because the wait may outlast the caller's string. Neither keys nor the
// white list are looked at here; that is up to `CollectWhenIdle`.
Task<> BundleAssetContainer::KillWhenIdle(std::string bundleName, bool unloadAllLoadedObjects) {
    AssetBundleWrapper& bundle = AssetBundleManager::GetAssetBundleWrapper(bundleName);
    co_await Host::WaitUntil([this] { return !IsBusy(); });

    if (const auto* items = ItemsIn(bundleName)) {
        // Walks a copy, so the loop does not depend on the catalogue staying unchanged during the
        // removals.
        for (const AssetItem& item : std::vector(*items)) {
            RemoveCachedAsset(item.ItemName);
        }
    }
    bundle.UnLoad(unloadAllLoadedObjects);
}

bool BundleAssetContainer::IsReleased(const std::string& bundleName) const {
    const auto entry = _bundleRefTable.find(bundleName);
    // Three things must hold: the bundle was retained at some time, no key is left, and it is not
    // on the white list.
    return entry != _bundleRefTable.end() && entry->second.empty() && !_whiteList.contains(bundleName);
}

bool BundleAssetContainer::CanUnload(const AssetBundleWrapper& target) const {
    // It may go only together with every loaded bundle that depends on it, directly or through others.
    std::vector<const AssetBundleWrapper*> open{&target};
    std::unordered_set<const AssetBundleWrapper*> seen{&target};
    // Walks from the target up through its dependents and stops at the first that is not released.
    // If T is needed by A and A by S, one key on S keeps all three loaded. A dependent that this
    // container never retained also blocks the unload.
    while (!open.empty()) {
        const AssetBundleWrapper& bundle = *open.back();
        open.pop_back();
        if (!IsReleased(bundle.BundleName)) {
            return false;
        }
        for (const AssetBundleWrapper* dependent : bundle.BeDependedWrappers) {
            // `seen` lets each bundle in once, so the walk ends even if the dependencies form a
            // circle. Dependents that are not loaded are passed over.
            if (dependent->BundleState() == State::Loaded && seen.insert(dependent).second) {
                open.push_back(dependent);
            }
        }
    }
    return true;
}

const std::vector<AssetItem>* BundleAssetContainer::ItemsIn(const std::string& bundleName) const {
    // A linear search. The pointer leads into `BundleAssets` itself, so use it only while that is
    // unchanged.
    const auto entry = std::ranges::find(BundleAssets, bundleName, &decltype(BundleAssets)::value_type::first);
    return entry != BundleAssets.end() ? &entry->second : nullptr;
}

}  // namespace QuorCommon
