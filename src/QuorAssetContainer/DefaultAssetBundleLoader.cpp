/*
 * Opens bundle files, at once or asynchronously, from the path that `GetLoadingPath` builds. That
 * method is virtual, so a derived loader can redirect both kinds of load by overriding it alone.
 */
#include "QuorAssetContainer/DefaultAssetBundleLoader.h"

#include "Host/Engine/Log.h"
#include "Host/System/Format.h"
#include "QuorAssetContainer/AssetBundleManager.h"
#include "QuorCommon/Utils/StringUtils.h"

namespace QuorCommon {

Ref<Host::AssetBundle> DefaultAssetBundleLoader::Load(const std::string& bundleName) {
    return Host::AssetBundle::Open(GetLoadingPath(bundleName));
}

Task<Ref<Host::AssetBundle>> DefaultAssetBundleLoader::LoadAsync(std::string bundleName) {
    co_return co_await Host::AssetBundle::OpenAsync(GetLoadingPath(bundleName));
}

std::string DefaultAssetBundleLoader::GetLoadingPath(const std::string& bundleName) const {
    // The extension is appended as it is, with no dot added: root "r", name "ui/main" and
    // extension ".x" give "r/ui/main.x".
    return Host::Format("{0}/{1}{2}", AssetBundleManager::AssetBundlesPath(), bundleName,
                        AssetBundleManager::AssetBundleFileExtension);
}

void DefaultAssetBundleLoader::Log(std::string_view bundleName, std::string_view path, bool isAsync) {
    Host::Log::Info(Host::Format("AssetBundle load {0} {1}\nfrom:{2}", std::string_view(isAsync ? "async" : ""),
                                 StringUtils::Colored(bundleName), path));
}

}  // namespace QuorCommon
