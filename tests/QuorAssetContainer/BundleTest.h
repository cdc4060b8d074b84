/*
 * Gives the bundle tests a loader that records and disturbs loads, and a fixture that installs it
 * in AssetBundleManager for the length of a test. Tests write bundle files below the package
 * folder, load a manifest built from plain entries, and then inspect the recorded loads and the
 * loaded bundles.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Host/Engine/Assets/BundleManifest.h"
#include "Host/Engine/Assets/BundleWriter.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Callback.h"
#include "Host/System/Errors.h"
#include "QuorAssetContainer/AssetBundleManager.h"
#include "QuorAssetContainer/DefaultAssetBundleLoader.h"
#include "Support/EngineTest.h"
#include "Support/ScopedValue.h"

namespace QuorCommon {

/// The default loader, which notes each load and can make one slow or fail.
class WatchedLoader final : public DefaultAssetBundleLoader {
public:
    Ref<Host::AssetBundle> Load(const std::string& bundleName) override {
        // Noted before the read, so attempts that fail are in the list too.
        Loads.push_back(bundleName);
        OnLoad.CallIfSet();
        return DefaultAssetBundleLoader::Load(bundleName);
    }

    // The name is taken by value because the coroutine still needs it after it has been suspended.
    Task<Ref<Host::AssetBundle>> LoadAsync(std::string bundleName) override {
        Loads.push_back(bundleName);
        // A name without an entry gets 0 here and waits no extra frame.
        for (int frames = ExtraFrames[bundleName]; frames > 0; --frames) {
            co_await Host::NextFrame();
        }
        if (bundleName == Failing) {
            throw Host::IoError("The loader failed");
        }
        co_return co_await DefaultAssetBundleLoader::LoadAsync(bundleName);
    }

    std::vector<std::string> Loads;
    std::map<std::string, int> ExtraFrames;
    std::string Failing;
    Host::Callback<void()> OnLoad;
};

/// A test with real bundle files in the package.
class BundleTest : public Support::EngineTest {
protected:
    using State = AssetBundleWrapper::State;

    void WriteBundle(const std::string& name, const Host::BundleWriter& content) const {
        content.Write(folder / ("base.apk!assets/AssetBundles/" + name + ".bundle"));
    }

    void LoadManifest(std::vector<Host::BundleManifest::Entry> bundles) {
        WriteBundle("AssetBundles",
                    Host::BundleWriter().AddRecord("AssetBundleManifest", Host::BundleManifest(std::move(bundles))));
        AssetBundleManager::LoadManifest();
        // Lets the record begin with the loads of the test itself.
        loader->Loads.clear();
    }

    static AssetBundleWrapper& Wrapper(const std::string& name) {
        return AssetBundleManager::GetAssetBundleWrapper(name);
    }

    static std::vector<std::string> LoadedBundles() {
        std::vector<std::string> names;
        for (const AssetBundleWrapper* wrapper : AssetBundleManager::GetLoadedBundleList()) {
            names.push_back(wrapper->BundleName);
        }
        return names;
    }

    // Matches the whole message, and also accepts exceptions derived from Error.
    static auto Raises(const std::string& message) { return testing::ThrowsMessage<Host::Error>(message); }

    std::shared_ptr<WatchedLoader> loader = std::make_shared<WatchedLoader>();

private:
    // Must be declared after loader, which its initializer reads; the previous loader is put back
    // before that pointer is released.
    Support::ScopedValue<std::shared_ptr<IAssetBundleLoader>> _loaderInUse{AssetBundleManager::AssetBundleLoader,
                                                                           loader};
};

}  // namespace QuorCommon
