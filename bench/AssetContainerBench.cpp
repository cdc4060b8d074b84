/*
 * Measures what GetAsset costs for names that have already gone through CacheAsset, as a multiple
 * of a plain hash map lookup. Both bodies build their data from ItemNames ahead of the timing loop
 * and then pass a lookup to AskForEach, which does the timed work, one name an iteration. The
 * constants at the end only register the pairs during static initialisation; the measuring is done
 * later, from main.
 */
#include <algorithm>
#include <random>
#include <unordered_map>

#include "Figures.h"
#include "Host/Engine/Assets/BundleManifest.h"
#include "Host/Engine/Assets/BundleWriter.h"
#include "Host/Engine/Assets/TextAsset.h"
#include "Host/System/Format.h"
#include "QuorAssetContainer/AssetBundleManager.h"
#include "QuorAssetContainer/BundleAssetContainer.h"

namespace {

using namespace QuorCommon;

std::vector<std::string> ItemNames(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(Host::Format("ui_item_icon_{0}", i));
    }
    return names;
}

/// Asks for each name in turn, in an order that has nothing to do with that in which they were entered.
void AskForEach(benchmark::State& state, std::vector<std::string> names, const auto& ask) {
    // The fixed seed gives both sides of a ratio the same order for the same count, so the access
    // pattern cannot account for a difference between them.
    std::ranges::shuffle(names, std::mt19937(1));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ask(names[next]));
        // Starts over after the last name: with 100 names, index 99 is followed by 0. The list
        // must not be empty, as names[next] is read before this check.
        next = next + 1 < names.size() ? next + 1 : 0;
    }
}

Bench::Body GetCachedAsset(int count) {
    return [count](benchmark::State& state) {
        const auto names = ItemNames(count);
        // Declared ahead of the container, so that the engine and its folder outlive it.
        const Bench::Sandbox sandbox;
        const auto write = [](std::string_view bundleName, const Host::BundleWriter& content) {
            content.Write(Host::Format("{0}/{1}.bundle", AssetBundleManager::AssetBundlesPath(), bundleName));
        };
        AssetItemConfig catalogue;
        Host::BundleWriter icons;
        for (const std::string& name : names) {
            // The third value has to match the name under which the bundle of icons is written
            // below.
            catalogue.Items.push_back({name, name, "icons"});
            icons.AddText(name, "");
        }
        // All three bundles must be on disk before LoadManifest runs and the container is made.
        write("AssetBundles", Host::BundleWriter().AddRecord("AssetBundleManifest", Host::BundleManifest()));
        write("assetcontainer_ui", Host::BundleWriter().AddRecord(AssetContainer::GetConfigAssetPath("ui"), catalogue));
        write("icons", icons);
        AssetBundleManager::LoadManifest();
        const std::shared_ptr<AssetContainer> container = std::make_shared<BundleAssetContainer>("ui");
        for (const std::string& name : names) {
            container->CacheAsset(name);
        }
        AskForEach(state, names, [&](const std::string& name) { return container->GetAsset<Host::TextAsset>(name); });
    };
}

Bench::Body LookUp(int count) {
    return [count](benchmark::State& state) {
        const auto names = ItemNames(count);
        std::unordered_map<std::string, int> map;
        for (const std::string& name : names) {
            map.emplace(name, 0);
        }
        // The result of find needs no check, because the names asked for are the ones entered
        // above.
        AskForEach(state, names, [&](const std::string& name) { return map.find(name)->second; });
    };
}

const Bench::Ratio smallCache("GetAsset of a cached asset / std::unordered_map lookup, 100 entries", 3,
                              GetCachedAsset(100), LookUp(100));
const Bench::Ratio largeCache("GetAsset of a cached asset / std::unordered_map lookup, 100,000 entries", 3,
                              GetCachedAsset(100'000), LookUp(100'000));

}  // namespace
