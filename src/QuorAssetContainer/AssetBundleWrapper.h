#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "Host/Engine/Assets/AssetBundle.h"
#include "Host/System/Enum.h"
#include "QuorCommon/HostTypes.h"

namespace Host {
class BundleManifest;
}

namespace QuorCommon {

/// One bundle, loaded or not. `AssetBundleManager` makes the wrappers, and they last as long as the engine.
class AssetBundleWrapper {
public:
    enum class State { Unloaded = 0, Loading = 1, Loaded = 2 };
    QUOR_NESTED_ENUM(State, Unloaded, Loading, Loaded)

    explicit AssetBundleWrapper(std::string bundleName) : BundleName(std::move(bundleName)) {}
    AssetBundleWrapper(const AssetBundleWrapper&) = delete;
    AssetBundleWrapper& operator=(const AssetBundleWrapper&) = delete;

    const std::string BundleName;
    Ref<Host::AssetBundle> Content;

    /// Every bundle that this one depends on, directly or not, once each and in the manifest's order.
    std::vector<AssetBundleWrapper*> DependentWrappers;

    /// Every bundle known so far that depends on this one, directly or not, once each.
    std::vector<AssetBundleWrapper*> BeDependedWrappers;

    State BundleState() const;

    /// `Content`, for a caller that cannot go on without it: none raises an `InvalidOperationError`.
    Host::AssetBundle& RequireContent() const;

    /// Whether an asynchronous load of one of its dependencies is running or about to. The bundle itself is `Loaded`
    /// before that.
    bool IsLoadingDependencies() const;

    void InitDependencies(const Host::BundleManifest& manifest);

    /// Loads an unloaded bundle and then its unloaded dependencies, and tries each once. One that cannot be read
    /// stays `Unloaded`, which is no failure. Raises while the bundle is `Loading`.
    void Load();

    /// The same over frames, one bundle after another. It also waits for what other callers are loading of these.
    Task<> LoadAsync();

    /// Leaves the dependencies loaded. Raises while the bundle is `Loading`.
    void UnLoad(bool unloadAllLoadedObjects);

    std::string ReportInfo() const;
    std::string ToString() const { return BundleName; }

private:
    /// The bundles that one load has tried, so that unreadable ones that need each other end it.
    using Tried = std::unordered_set<const AssetBundleWrapper*>;

    bool ShouldTry(Tried& tried) const;
    void LoadUntried(Tried& tried);
    Task<> LoadUntriedAsync(Tried* tried);
    Task<> LoadContentAsync();
    void RequireNotLoading(std::string_view operation) const;

    bool _isLoading = false;
    int _dependencyWalks = 0;  ///< The asynchronous loads that are working through `DependentWrappers`.
};

}  // namespace QuorCommon
