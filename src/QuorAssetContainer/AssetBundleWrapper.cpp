/*
 * Loads and unloads one bundle and, when loading, those it depends on. The state is not stored but
 * follows from `Content` and `_isLoading`. Both kinds of load walk the dependencies with a `Tried`
 * set that belongs to one walk, the bundle itself first. `Load` refuses to run during an
 * asynchronous load, whereas `LoadAsync` waits for it to end.
 */
#include "QuorAssetContainer/AssetBundleWrapper.h"

#include <algorithm>

#include "Host/Engine/Assets/BundleManifest.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/ScopeExit.h"
#include "QuorAssetContainer/AssetBundleManager.h"
#include "QuorCommon/Utils/DebugUtils.h"

namespace QuorCommon {
namespace {

/// A share of the loader, which may be replaced while it loads.
std::shared_ptr<IAssetBundleLoader> CurrentLoader() {
    return Host::Require(AssetBundleManager::AssetBundleLoader, "AssetBundleManager.AssetBundleLoader");
}

}  // namespace

AssetBundleWrapper::State AssetBundleWrapper::BundleState() const {
    if (Content) {
        return State::Loaded;
    }
    return _isLoading ? State::Loading : State::Unloaded;
}

Host::AssetBundle& AssetBundleWrapper::RequireContent() const {
    if (!Content) {
        throw Host::InvalidOperationError(
            Host::Format("The bundle {0} is {1}", BundleName,
                         std::string_view(_isLoading ? "still loading" : "missing or cannot be read")));
    }
    return *Content;
}

bool AssetBundleWrapper::IsLoadingDependencies() const {
    // The walk is counted as well, since between two dependencies none of them may be loading.
    return _dependencyWalks > 0 ||
           std::ranges::count(DependentWrappers, State::Loading, &AssetBundleWrapper::BundleState) > 0;
}

void AssetBundleWrapper::InitDependencies(const Host::BundleManifest& manifest) {
    // `DependentWrappers` holds what this bundle needs, `BeDependedWrappers` what needs it. A name
    // that comes twice is linked once.
    for (const std::string& name : manifest.AllDependencies(BundleName)) {
        AssetBundleWrapper& dependency = AssetBundleManager::GetAssetBundleWrapper(name);
        if (std::ranges::count(DependentWrappers, &dependency) == 0) {
            DependentWrappers.push_back(&dependency);
            dependency.BeDependedWrappers.push_back(this);
        }
    }
}

void AssetBundleWrapper::Load() {
    RequireNotLoading("Load");
    Tried tried;
    LoadUntried(tried);
}

Task<> AssetBundleWrapper::LoadAsync() {
    // If the other load succeeded, the walk below ends at once; if it brought nothing, the bundle
    // is tried again.
    co_await Host::WaitUntil([this] { return BundleState() != State::Loading; });
    Tried tried;
    co_await LoadUntriedAsync(&tried);
    // Not before this load's own walk has ended: loads of bundles that need each other would wait for each other.
    co_await Host::WaitUntil([this] { return !IsLoadingDependencies(); });
}

void AssetBundleWrapper::UnLoad(bool unloadAllLoadedObjects) {
    RequireNotLoading("UnLoad");
    // `Content` is emptied first, so the bundle already counts as unloaded while it unloads.
    // Dependencies stay loaded.
    if (const auto bundle = std::exchange(Content, nullptr)) {
        _isLoading = false;
        bundle->Unload(unloadAllLoadedObjects);
    }
}

std::string AssetBundleWrapper::ReportInfo() const {
    return Host::Format("{0}: {1} \n--->{2}\n<---{3}", BundleName, BundleState(),
                        DebugUtils::ToDebuggingStr(DependentWrappers), DebugUtils::ToDebuggingStr(BeDependedWrappers));
}

bool AssetBundleWrapper::ShouldTry(Tried& tried) const {
    // The insertion also marks the bundle. One that cannot be read stays `Unloaded`, so without
    // the mark two such bundles that need each other would be tried forever.
    return BundleState() == State::Unloaded && tried.insert(this).second;
}

void AssetBundleWrapper::LoadUntried(Tried& tried) {
    if (!ShouldTry(tried)) {
        return;
    }
    Content = CurrentLoader()->Load(BundleName);
    for (AssetBundleWrapper* dependency : std::vector(DependentWrappers)) {
        dependency->LoadUntried(tried);
    }
}

Task<> AssetBundleWrapper::LoadUntriedAsync(Tried* tried) {
    if (!ShouldTry(*tried)) {
        co_return;
    }
    co_await LoadContentAsync();

    // A counter, not a flag: the bundle may be unloaded and loaded again while an earlier walk is
    // still going on.
    ++_dependencyWalks;
    const Host::ScopeExit endWalk([this] { --_dependencyWalks; });
    // The walk goes over a copy, which stays valid if the list changes while a load is awaited.
    for (AssetBundleWrapper* dependency : std::vector(DependentWrappers)) {
        co_await dependency->LoadUntriedAsync(tried);
    }
}

Task<> AssetBundleWrapper::LoadContentAsync() {
    // Fetched before the flag is set, and held until the load ends.
    const auto loader = CurrentLoader();
    _isLoading = true;
    // Clears the flag even if the loader raises; otherwise later calls of `LoadAsync` would wait
    // forever.
    const Host::ScopeExit endLoading([this] { _isLoading = false; });
    Content = co_await loader->LoadAsync(BundleName);
}

void AssetBundleWrapper::RequireNotLoading(std::string_view operation) const {
    // An `UnLoad` at this point would find no content, and the pending load would then bring the
    // bundle back.
    if (BundleState() == State::Loading) {
        throw Host::InvalidOperationError(
            Host::Format("AssetBundleWrapper::{0} failed, {1}, {2}", operation, BundleName, BundleState()));
    }
}

}  // namespace QuorCommon
