#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Host/System/Callback.h"
#include "QuorAssetContainer/AssetBundleWrapper.h"
#include "QuorAssetContainer/IAssetBundleLoader.h"

namespace QuorCommon {

/// The registry of asset bundles by name. Main thread only.
class AssetBundleManager {
public:
    /// The bundles' folder in the package, and also the name of the manifest's bundle.
    static constexpr std::string_view AssetBundlesFolderName = "AssetBundles";
    static constexpr std::string_view AssetBundleFileExtension = ".bundle";

    /// The path of the `Host::BundleManifest` inside its bundle.
    static constexpr std::string_view ManifestAssetPath = "AssetBundleManifest";

    /// Kept for the game; the framework does not call it.
    static inline Host::Callback<bool(const std::string&, const std::string&)> AssetBundleRefCheck;

    /// At first a `DefaultAssetBundleLoader`. A bundle is read by the loader that is in place when its turn comes.
    static std::shared_ptr<IAssetBundleLoader> AssetBundleLoader;
    static void SetupLoader(std::shared_ptr<IAssetBundleLoader> loader) { AssetBundleLoader = std::move(loader); }

    static std::string AssetBundlesPath();

    /// Must run before any other bundle is asked for.
    static void LoadManifest();

    /// None when the bundle holds no such asset; a bundle that cannot be read raises. With `disposeBundle` the bundle
    /// is unloaded afterwards, and the asset stays.
    template <class T>
    static Ref<T> LoadAssetInAssetBundle(std::string_view assetPath, std::string_view bundleName,
                                         bool disposeBundle = true) {
        return LoadAsset(assetPath, bundleName, disposeBundle).As<T>();
    }

    /// Makes the wrapper, and those of its dependencies, on first use. A call that fails registers nothing.
    static AssetBundleWrapper& GetAssetBundleWrapper(std::string_view bundleName);

    static AssetBundleWrapper::State GetAssetBundleState(std::string_view bundleName);
    static void CacheAssetBundle(std::string_view bundleName);
    static Task<> CacheAssetBundleAsync(std::string bundleName);

    // Both in the order in which the wrappers were made.
    static std::vector<AssetBundleWrapper*> GetLoadedBundleList();
    static std::vector<AssetBundleWrapper*> GetKnownBundleList();

private:
    static Ref<Host::Object> LoadAsset(std::string_view assetPath, std::string_view bundleName, bool disposeBundle);
};

}  // namespace QuorCommon
