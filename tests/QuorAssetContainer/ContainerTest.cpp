/*
 * Checks asset containers from the catalogue to the hand-out: a listed name leads to an asset in a
 * bundle or the resources folder, which is cached and then returned, instantiated or taken from a
 * pool, while keys keep bundles from being collected. The fixture writes the bundles and
 * catalogues and registers its containers as weak pointers behind the global look-up hook, so a
 * test can drop a container and see whether it really went. Asynchronous requests are awaited with
 * Finish or stepped by frames. The last test checks collection against a small model in a seeded
 * random run.
 */
#include <random>
#include <set>

#include "BundleTest.h"
#include "Host/Engine/Assets/AssetTypes.h"
#include "Host/Engine/Assets/TextAsset.h"
#include "Host/Engine/Resources.h"
#include "Host/Engine/Scene.h"
#include "QuorAssetContainer/AssetContainerComponent.h"
#include "QuorAssetContainer/BundleAssetContainer.h"
#include "QuorAssetContainer/ResourcesContainer.h"
#include "QuorAssetContainer/SceneObjectBundleRef.h"
#include "QuorCommon/Pools/SceneObjectPool.h"
#include "Support/Allocations.h"

namespace QuorCommon {
namespace {

using Host::TextAsset;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The hook runs inside the instantiation of a template, which lets a test act in the middle of a
// request. It is static, so a test that sets it must also restore it.
struct Health final : Host::Component {
    static inline Host::Callback<void()> OnAwake;

    void Awake() override { OnAwake.CallIfSet(); }
};

/// A game's own container, which sets itself up and counts what it is asked to cache.
struct PooledContainer final : BundleAssetContainer {
    int Requests = 0;

    // No shared_ptr owns the container yet while its constructor runs, so enabling the pool here
    // must work without one.
    explicit PooledContainer(std::string name) : BundleAssetContainer(std::move(name)) { EnableSceneObjectPool(); }

    void CacheAsset(std::string_view assetName) override {
        // The third request drops the cached asset first, which forces the base class to load it
        // again.
        if (++Requests == 3) {
            RemoveCachedAsset(assetName);
        }
        BundleAssetContainer::CacheAsset(assetName);
    }
};

const std::string NothingLoaded = "资源找不到。是因为资源配置的路径和实际路径不一致，建议重新刷新资源配置";

/// The container "UI" over the bundles a, b and c, where a depends on b. Each has a text of its own name.
class ContainerTest : public BundleTest {
protected:
    ContainerTest() {
        // Stored templates name their components as text. Health is registered here and resolves;
        // Unknown is not, so the template "broken" fails when it is loaded.
        Host::AssetTypes::AddComponent<Health>();
        WriteBundle("a", Host::BundleWriter()
                             .AddText("Assets/a", "A")
                             .AddTemplate("Assets/hero", {.Components = {{"Health"}}})
                             .AddTemplate("Assets/broken", {.Components = {{"Unknown"}}}));
        WriteBundle("b", Host::BundleWriter().AddText("Assets/b", "B"));
        WriteBundle("c", Host::BundleWriter().AddText("Assets/c", "C"));
        // Must come before the container is made: its constructor reads the catalogue from a
        // bundle, and bundles cannot be requested without a manifest.
        LoadManifest({{"a", {"b"}}});
        // Each item is a name, a path and a bundle. The last three cannot be loaded: "moved" has a
        // path that c does not hold, "lost" a bundle without a file, and "loose" no bundle at all.
        ui = Make("UI", {{"a", "Assets/a", "a"},
                         {"b", "Assets/b", "b"},
                         {"hero", "Assets/hero", "a"},
                         {"a text with a name too long for a small string", "Assets/c", "c"},
                         {"c", "Assets/c", "c"},
                         {"broken", "Assets/broken", "a"},
                         {"moved", "Assets/moved", "c"},
                         {"lost", "Assets/lost", "lost"},
                         {"loose", "Assets/loose", ""}});
    }

    void WriteCatalogue(const std::string& name, std::vector<AssetItem> items) const {
        // The bundle name is in lower case, while the record inside keeps the case of the
        // container's name.
        WriteBundle("assetcontainer_" + Host::ToLower(name),
                    Host::BundleWriter().AddRecord("Assets/Etc/AssetContainer_Auto/" + name + ".asset",
                                                   AssetItemConfig(std::move(items))));
    }

    template <class Container = BundleAssetContainer>
    std::shared_ptr<Container> Make(const std::string& name, std::vector<AssetItem> items) {
        // The catalogue has to be on disk before the constructor looks for it.
        WriteCatalogue(name, std::move(items));
        auto container = std::make_shared<Container>(name);
        containers[name] = container;
        return container;
    }

    /// Loads a bundle by its text and holds the key "k" on it.
    void Hold(const std::string& bundle) {
        ui->CacheAsset(bundle);
        ui->RetainAssetBundle(bundle, "k");
    }

    std::shared_ptr<BundleAssetContainer> ui;
    // Weak pointers, so that being registered does not keep a container alive.
    std::map<std::string, std::weak_ptr<AssetContainer>> containers;
    // Declared last and so destroyed first: the hook uses the map above and must be gone before
    // it. An unknown name gives null.
    Support::ScopedValue<decltype(AssetContainer::GetContainerByName)> lookUp{
        AssetContainer::GetContainerByName, [this](const std::string& name) { return containers[name].lock(); }};
};

TEST_F(ContainerTest, ABadCatalogueRaisesAndAReloadThatFailsKeepsTheOldOne) {
    WriteBundle("assetcontainer_empty", {});
    EXPECT_THAT([] { std::make_shared<BundleAssetContainer>("Empty"); },
                Raises("Assets/Etc/AssetContainer_Auto/Empty.asset not found, bundle:assetcontainer_empty!"));
    EXPECT_THAT([] { std::make_shared<BundleAssetContainer>("None"); },
                Raises("The bundle assetcontainer_none is missing or cannot be read"));

    // A name listed twice makes the catalogue invalid, and the old list stays in use.
    WriteCatalogue("UI", {{"x", "1"}, {"x", "2"}});
    // No catalogue called Other exists, so a read would raise; a name that is not this container's
    // own passes without effect.
    ui->LoadAssetConfig("Other");
    EXPECT_THROW(ui->LoadAssetConfig("UI"), Host::FormatError);
    EXPECT_EQ(ui->GetAsset<TextAsset>("c")->Content, "C");

    WriteCatalogue("UI", {{"y", "1"}, {"x", "2"}});
    ui->LoadAssetConfig();
    EXPECT_THAT(ui->AssetsList, ElementsAre("y", "x"));
    EXPECT_FALSE(ui->IsInContainer("c"));
    // "c" was cached before the reload, but a name that is no longer listed is refused all the
    // same.
    EXPECT_THROW(ui->GetAsset<TextAsset>("c"), Host::ArgumentError);
}

TEST_F(ContainerTest, AnUnlistedNameGetsTheDefaultOfItsType) {
    std::vector<std::string> handedOut;
    ui->SetGetAssetCallback([&](const Ref<Host::Object>& asset, std::string_view name, bool dontInstantiate) {
        handedOut.push_back(Host::Format("{0} {1} {2}", asset, name, dontInstantiate));
    });
    // An empty name gives an empty result. It neither raises nor reaches the callback, which sees
    // three hand-outs in this test.
    EXPECT_FALSE(ui->GetAsset<TextAsset>(""));
    EXPECT_FALSE(Finish(ui->GetAssetAsync<TextAsset>("")));
    // A cached asset is not served under a name that the catalogue lacks; the default of the type
    // is looked for instead.
    ui->AddToCache("x", Host::CreateAsset<TextAsset>("x", "cached, but not listed"));
    EXPECT_THAT([&] { ui->GetAsset<TextAsset>("x"); },
                Raises("x not found in UI, and haven't set default asset for TextAsset yet."));

    ui->SetDefaultAsset<TextAsset>("c");
    EXPECT_THAT([&] { ui->SetDefaultAsset<TextAsset>("b"); },
                Raises("Default Host.TextAsset asset is already exist: c"));
    EXPECT_EQ(Finish(ui->GetAssetAsync<TextAsset>("y", {}, true))->Content, "C");
    EXPECT_EQ(ui->GetAsset<TextAsset>("x")->Content, "C");
    ui->GetAsset<TextAsset>("c");
    // Defaults are kept per type, so the one for TextAsset does not help a request for a
    // SceneObject.
    EXPECT_THROW(ui->GetAsset<SceneObject>("x"), Host::ArgumentError);

    EXPECT_THAT(log.Warnings(), ElementsAre("AssetContainer y not found in UI, use default asset c instead!",
                                            "AssetContainer x not found in UI, use default asset c instead!"));
    // The callback gets the name of the default, c, rather than the name asked for.
    EXPECT_THAT(handedOut, ElementsAre("c (TextAsset) c True", "c (TextAsset) c False", "c (TextAsset) c False"));
}

TEST_F(ContainerTest, WhatIsHandedOutDependsOnTheTypeAskedFor) {
    const auto parent = SceneObject::Create("parent");
    // The true asks for the template itself, so no copy appears under the parent. A component or a
    // plain Object asked for in this way leads to the same template.
    const auto original = ui->GetAsset<SceneObject>("hero", parent, true);
    EXPECT_EQ(ui->GetAsset<Health>("hero", parent, true)->Owner(), original);
    EXPECT_EQ(ui->GetAsset<Host::Object>("hero", parent, true).As<SceneObject>(), original);
    EXPECT_THAT(parent->Children(), IsEmpty());

    // Without the flag each request makes a new instance below the parent, also when only a
    // component of it is asked for.
    const auto first = ui->GetAsset<SceneObject>("hero", parent);
    const auto second = Finish(ui->GetAssetAsync<Health>("hero", parent))->Owner();
    EXPECT_THAT(parent->Children(), ElementsAre(first, second));

    EXPECT_THAT([&] { ui->GetAsset<TextAsset>("hero"); },
                Raises("fetching TextAsset from a SceneObject template hero is not allowed"));
    // The type mismatch that raised above gives an empty result when no instance is wanted.
    EXPECT_FALSE(ui->GetAsset<TextAsset>("hero", {}, true));
    EXPECT_FALSE(ui->GetAsset<SceneObject>("a"));
    EXPECT_THROW(ui->GetAsset<Health>("a"), Host::InvalidOperationError);
}

TEST_F(ContainerTest, ACachedAssetIsHandedOutWithoutAllocating) {
    const auto get = [&] { return ui->GetAsset<TextAsset>("a text with a name too long for a small string"); };
    // The captured string makes the callback too large for the usual in-place storage, so copying
    // it on a request would be counted. The long asset name does the same for a temporary string
    // key.
    ui->SetGetAssetCallback([large = std::string(100, 'x')](const auto&...) {});
    // The first request loads and caches; only the repeated one is measured.
    const auto asset = get();
    EXPECT_EQ(Support::CountAllocations([&] { EXPECT_TRUE(get() == asset); }), 0);
}

TEST_F(ContainerTest, ASubclassIsAskedToCacheOnEveryRequest) {
    const auto own = Make<PooledContainer>("Own", {{"c", "Assets/c", "c"}});
    for (int request = 1; request <= 4; ++request) {
        EXPECT_EQ(own->GetAsset<TextAsset>("c")->Content, "C");
        // The count rises even while the asset is cached, so an override of CacheAsset can rely on
        // seeing each request.
        EXPECT_EQ(own->Requests, request);
    }
}

TEST_F(ContainerTest, APoolThatASubclassEnablesInItsConstructorKeepsItFromTheFirstFrameOn) {
    auto own = Make<PooledContainer>("Own", {{"hero", "Assets/hero", "a"}});
    EXPECT_EQ(own->Inspector->GetComponent<AssetContainerComponent>()->Container, own);
    const auto instance = own->GetAsset<SceneObject>("hero");
    own->ReleaseToSceneObjectPool(instance);
    // Made and dropped at once, before a frame could run, so its inspector object must not show up
    // in the scene.
    std::make_shared<PooledContainer>("UI");
    RunFrames();
    EXPECT_FALSE(SceneObject::Find("[AssetContainer: UI]")) << "it was dropped before its first frame";

    // After this the pool is what keeps the container alive. The name still finds it, and the
    // released instance is handed out again.
    own.reset();
    ASSERT_FALSE(containers["Own"].expired());
    EXPECT_EQ(AssetContainer::Find("Own")->GetAsset<SceneObject>("hero"), instance);
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

TEST_F(ContainerTest, AContainerOutsideASharedPointerIsRefused) {
    const auto refused = Raises("The container UI must be owned by a std::shared_ptr for this");
    BundleAssetContainer loose("UI");
    // Retaining works without an owner. The calls below may finish later and have to keep the
    // container alive until then, which needs a shared_ptr.
    loose.SetAutoGC(true).RetainAssetBundle("c");
    EXPECT_THAT([&] { loose.ReleaseAssetBundle("c"); }, refused);
    EXPECT_THAT([&] { loose.KillBundle("c", true); }, refused);
    EXPECT_THAT([&] { Finish(loose.GetAssetAsync<TextAsset>("c")); }, refused);
}

TEST_F(ContainerTest, ANewInstanceOrTheLoaderMayDropTheContainerInsideARequest) {
    int handedOut = 0;
    // Covers both ways into the instantiation: with the load inside the same request, and straight
    // from the cache.
    for (const bool isCached : {false, true}) {
        ui = std::make_shared<BundleAssetContainer>("UI");
        ui->SetGetAssetCallback([&](const auto&...) { ++handedOut; });
        if (isCached) {
            ui->CacheAsset("hero");
        }
        // Drops the last outside pointer while GetAsset is still running on the container. It must
        // hold itself until the call ends, and the callback must still be reached.
        const Support::ScopedValue drop(Health::OnAwake, [&] { ui.reset(); });
        EXPECT_TRUE(ui->GetAsset<Health>("hero"));
        EXPECT_FALSE(ui);
    }
    EXPECT_EQ(handedOut, 2);

    ui = std::make_shared<BundleAssetContainer>("UI");
    // The same with the loader: the container goes in the middle of a synchronous bundle read.
    loader->OnLoad = [&] { ui.reset(); };
    ui->CacheAsset("c");
    // Should the hook run inside this constructor, it resets a pointer that is already empty; the
    // assignment follows afterwards.
    ui = std::make_shared<BundleAssetContainer>("UI");
    ui->LoadAssetConfig();
    EXPECT_FALSE(ui);
}

TEST_F(ContainerTest, TheLookUpHookKeepsItsState) {
    // Gives the container once and null from then on. Were the hook copied for a call, the second
    // look-up would find the container again.
    AssetContainer::GetContainerByName = [once = ui](const std::string&) mutable { return std::exchange(once, {}); };
    EXPECT_EQ(AssetContainer::Find("UI"), ui);
    EXPECT_EQ(AssetContainer::Find("UI"), nullptr);
}

TEST_F(ContainerTest, EachNameIsCachedWholeWhateverItsLengthOrItsBytes) {
    // Pairs that differ only in their last byte, on both sides of the longest name that the cache keeps in place, and
    // with a NUL inside. Enough of them that the cache grows between requests.
    std::vector<std::string> stems;
    // The lengths include the bundle letter that is appended below, hence the stems are one
    // shorter.
    for (const std::size_t length : {1, 8, 15, 16, 22, 23, 24, 25, 60}) {
        stems.push_back(std::string(length - 1, 'n'));
    }
    // The explicit size keeps the NUL, at which a plain literal would end.
    stems.push_back(std::string("a\0", 2));
    stems.push_back('\0' + std::string(21, 'n'));
    std::vector<AssetItem> items;
    for (const auto& stem : stems) {
        // Three names share a stem but lie in different bundles, so a mix-up shows as wrong
        // content.
        for (const char bundle : {'a', 'b', 'c'}) {
            items.push_back({stem + bundle, std::string("Assets/") + bundle, std::string(1, bundle)});
        }
    }
    std::vector<std::string> listed;
    for (const auto& item : items) {
        listed.push_back(item.ItemName);
    }
    const auto names = Make("Names", items);
    for (const auto& item : items) {
        EXPECT_EQ(names->GetAsset<TextAsset>(item.ItemName)->Content, Host::ToUpper(item.AssetBundleName))
            << item.ItemName.size();
    }
    // Same length and stem with another last byte: a cache that compared less than the whole name
    // would claim to have it.
    for (const auto& name : listed) {
        EXPECT_FALSE(names->HasCached(name.substr(0, name.size() - 1) + 'z'));
    }
    EXPECT_THAT(names->GetAllCachedAssets(), testing::UnorderedElementsAreArray(listed));

    // Each name is found just before the cache grows, and the next one just after.
    const auto added = Make("Added", {});
    for (const auto& name : listed) {
        added->AddToCache(name, names->GetAsset<TextAsset>(name, {}, true));
        EXPECT_TRUE(added->HasCached(name));
    }
}

TEST_F(ContainerTest, ThePoolReusesInstancesUntilTheirTemplateLeavesTheCache) {
    const auto unpooled = ui->GetAsset<SceneObject>("hero");
    // Without a pool the instance is destroyed and an error logged; the empty reference below is
    // passed over, as the single error shows.
    ui->ReleaseToSceneObjectPool(unpooled);
    ui->ReleaseToSceneObjectPool({});
    EXPECT_THAT(log.Errors(), ElementsAre("AssetContainer:Release hero(Clone) in UI but SceneObject pool not found, "
                                          "please call 'EnableSceneObjectPool' first"));
    RunFrames();
    EXPECT_FALSE(unpooled);

    ui->EnableSceneObjectPool();
    // The pool hangs below an object that must survive the unloading of the scene.
    engine->CurrentScene().Unload();
    EXPECT_EQ(ui->Pool()->Owner()->Parent()->Name(), "[AssetContainer: UI]");
    EXPECT_EQ(ui->Inspector->GetComponent<AssetContainerComponent>()->Container, ui);
    // Takes an instance and gives it straight back, then lets a frame pass, so what it returns
    // rests in the pool.
    const auto idle = [&] {
        const auto instance = ui->GetAsset<SceneObject>("hero");
        ui->ReleaseToSceneObjectPool(instance);
        RunFrames();
        return instance;
    };
    const auto first = idle();
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(idle(), first);
    // Idle instances go with their template, otherwise the pool would hand out copies of an asset
    // that is no longer cached.
    ui->RemoveCachedAsset("hero");
    RunFrames();
    EXPECT_FALSE(first || ui->HasCached("hero"));

    // With this processor an idle instance has scale zero; the default pool deactivated it
    // instead.
    ui->EnableSceneObjectPool(std::make_shared<SetScaleProcessor>());
    const auto scaled = idle();
    EXPECT_EQ(scaled->LocalScale, Host::Vector3(0));
    ui->ClearSceneObjectPool();
    RunFrames();
    EXPECT_FALSE(scaled);
}

TEST_F(ContainerTest, PreloadingReportsOverAllRequestsAndSkipsWhatFails) {
    const auto other = Make("Other", {{"x", "Assets/c", "c"}, {"y", "Assets/b", "b"}, {"z", "Assets/c", "c"}});
    // Bundle names match whatever their case. The assets come grouped by bundle in catalogue
    // order, x and z of c and then y of b, not in the order B, C that was asked for. A container
    // without matches still gets an empty request.
    const auto byBundle = AssetContainer::CreateRequestsByBundleList({"B", "C"}, {Make("Empty", {}), other});
    EXPECT_EQ(byBundle.at(0).ToString(), "PreloadRequest Empty 0");
    EXPECT_THAT(byBundle.at(1).AssetNames, ElementsAre("x", "z", "y"));

    std::vector<std::string> steps;
    const auto note = [&](float part, const std::string& name) {
        steps.push_back(Host::Format("{0} {1}", part, name));
    };
    // One request finds its container by name through the hook, the other is given the pointer.
    // Progress is noted before each asset as the share of all four names, so the steps are 0,
    // 0.25, 0.5 and 0.75 and a final 1 is not reported. The failed "moved" still counts.
    Finish(AssetContainer::PreLoadContainers(note, {PreloadRequest({"UI", {"a", "moved", "b"}}), {other, {"x"}}}));
    Finish(other->CacheAssetsAsync({"y", "z"}, note));
    EXPECT_THAT(steps, ElementsAre("0 a", "0.25 moved", "0.5 b", "0.75 x", "0 y", "0.5 z"));
    EXPECT_THAT(log.Errors(), ElementsAre("preload moved failed\nAddToCache: moved" + NothingLoaded));
    EXPECT_THAT(ui->GetAllCachedAssets(), UnorderedElementsAre("a", "b"));

    // A container that cannot be found raises, unlike an asset that fails.
    EXPECT_THROW(Finish(AssetContainer::PreLoadContainers(note, {PreloadRequest({"Unknown", {"a"}})})), Host::Error);
    // The fixture's scoped value puts the hook back afterwards.
    AssetContainer::GetContainerByName = nullptr;
    EXPECT_THAT([] { PreloadRequest({"UI", {}}); }, Raises("AssetContainer.GetContainerByName is not set"));
}

TEST_F(ContainerTest, AnAssetThatCannotBeLoadedRaisesEachTimeAndLeavesTheContainerIdle) {
    const std::pair<std::string, std::string> cases[] = {
        {"unlisted", "UI GetBundleName:unlisted item not found!"},
        {"loose", "UI GetBundleName:loose asset bundle not found!"},
        {"lost", "The bundle lost is missing or cannot be read"},
        {"moved", "AddToCache: moved" + NothingLoaded},
        {"broken", "The stored type Unknown is not among the asset types"},
    };
    for (const auto& [name, message] : cases) {
        // Started first and left pending while a second request for the same name fails. Each
        // caller must get the error, and the synchronous attempt after them gets it afresh.
        const auto overlapping = ui->CacheAssetAsync(name);
        EXPECT_THAT([&] { Finish(ui->CacheAssetAsync(name)); }, Raises(message));
        EXPECT_THAT([&] { Finish(overlapping); }, Raises(message));
        EXPECT_THAT([&] { ui->CacheAsset(name); }, Raises(message));
        // The count of running loads has to fall on the failing paths too, or unloading would wait
        // for ever.
        EXPECT_FALSE(ui->IsBusy());
    }
    EXPECT_THAT([&] { ui->GetLoadingPath("x"); },
                Raises("UI GetLoadingPath::x 资源路径找不到，可能是忘了刷新资源配置"));
    // The argument is evaluated first and caches "a", so the name is taken by the time it is
    // added; an entry is not replaced.
    EXPECT_THROW(ui->AddToCache("a", ui->GetAsset<TextAsset>("a")), Host::ArgumentError);
}

TEST_F(ContainerTest, ASynchronousRequestRaisesUnderARunningLoad) {
    const auto first = ui->GetAssetAsync<TextAsset>("c");
    const auto second = ui->GetAssetAsync<TextAsset>("c");
    // A synchronous call cannot let frames pass until the running load ends, so it raises. The
    // message tells whether the bundle or the asset is being loaded.
    EXPECT_THAT([&] { ui->CacheAsset("c"); }, Raises("UI BundledAssetContainer::CacheAsset when loading bundle -> c"));
    RunUntil([&] { return ui->LoadingAssets.contains("c"); });
    EXPECT_THAT([&] { ui->CacheAsset("c"); }, Raises("UI BundledAssetContainer::CacheAsset when loading asset -> c"));
    EXPECT_EQ(Finish(second), Finish(first));
}

TEST_F(ContainerTest, ASecondRequestWaitsForTheDependenciesOfALoadedBundle) {
    // Bundle a is loaded long before its dependency b. A request that looked at the state of a
    // alone would end too early.
    loader->ExtraFrames["b"] = 20;
    AssetBundleManager::CacheAssetBundleAsync("a");
    RunUntil([] { return Wrapper("a").BundleState() == State::Loaded; });
    Finish(ui->CacheAssetAsync("hero"));
    EXPECT_THAT(LoadedBundles(), ElementsAre("a", "b"));
}

TEST_F(ContainerTest, ABundleIsCollectedWithItsLastKeyAndItsLastDependent) {
    // Bundles on the white list are exempt from automatic collection.
    ui->SetAutoGC(true).SetGCWhiteList({"c"});
    // a is held twice under the same key, so it takes two releases to free it.
    for (const char* bundle : {"a", "a", "b", "c"}) {
        Hold(bundle);
    }
    const auto asset = ui->GetAsset<TextAsset>("b");
    ui->RetainAssetBundle("");  // A name that no bundle can have must not stop the collection.
    ui->ReleaseAssetBundle("");
    for (const char* bundle : {"a", "b", "c"}) {
        ui->ReleaseAssetBundle(bundle, "k");
    }
    // A key that is not there is logged and uses up no hold.
    ui->ReleaseAssetBundle("a", "other");
    // b has no key left, but the loaded a still needs it.
    EXPECT_THAT(LoadedBundles(), ElementsAre("a", "b", "c"));

    // The last key of a frees a, and with it b, whose asset in the test's hand now tests false.
    ui->ReleaseAssetBundle("a", "k");
    EXPECT_THAT(LoadedBundles(), ElementsAre("c"));
    EXPECT_THAT(ui->GetAllCachedAssets(), ElementsAre("c"));
    EXPECT_FALSE(asset);
    ui->ReleaseAssetBundle("a", "k");
    EXPECT_THAT(log.Errors(), ElementsAre("ReleaseAssetBundle:: keyInfo not found! a other",
                                          "ReleaseAssetBundle:: bundleName not found! a k"));

    const auto kept = ui->GetAsset<TextAsset>("c");
    // Killing ignores the white list. With false the asset already handed out lives on, although
    // the cache has let go of it.
    ui->KillBundle("c", false);
    EXPECT_THAT(LoadedBundles(), IsEmpty());
    EXPECT_TRUE(kept && !ui->HasCached("c"));

    Hold("b");
    // Holds a without loading it.
    ui->RetainAssetBundle("a", "k");
    ui->ReleaseAssetBundle("b", "k");
    EXPECT_THAT(LoadedBundles(), IsEmpty()) << "a dependent that is not loaded needs nothing";
}

TEST_F(ContainerTest, TheReportShowsHeldAndNeverHeldBundles) {
    Hold("a");
    ui->RetainAssetBundle("a", "second");
    Hold("c");
    ui->ReleaseAssetBundle("c", "k");  // Without automatic collection it stays.
    // A line gives bundle, number of keys and the keys. c was held once and stays listed with 0,
    // while b came in as a dependency and was never held, which puts it in the second part.
    EXPECT_EQ(ui->ReportDetailInfo(), "a:2:[k, second]\n\nc:0:[]\n\n\n-> b <-\nIsBusy:False");
    EXPECT_EQ(Make("Empty", {})->ReportDetailInfo(), "\nIsBusy:False");
}

TEST_F(ContainerTest, UnloadingWaitsForTheContainersLoadsEvenWhenTheContainerIsDropped) {
    ui->SetAutoGC(true);
    Hold("c");
    const auto load = ui->GetAssetAsync<SceneObject>("hero");
    // Both this collection and the kill below have to wait, because the load of "hero" is still
    // running in the container.
    ui->ReleaseAssetBundle("c", "k");
    ui->KillBundle("a", true);
    ui.reset();
    // Stops at whichever comes first; the next check then proves that the load ended before c
    // went.
    RunUntil([&] { return load.IsDone() || Wrapper("c").BundleState() != State::Loaded; });
    EXPECT_TRUE(load.Result());
    RunFrames();
    // c was collected and a killed; b, loaded as a dependency, outlasts the kill of a.
    EXPECT_THAT(LoadedBundles(), ElementsAre("b"));
    EXPECT_TRUE(containers["UI"].expired());
}

TEST_F(ContainerTest, AFailedUnloadIsOnlyLoggedAndAnEndingEngineFreesWhatWaits) {
    // Started outside the container, which therefore does not count as busy and tries to unload at
    // once. The wrapper refuses while loading, and the error goes to the log, not to the caller.
    AssetBundleManager::CacheAssetBundleAsync("b");
    ui->KillBundle("b", true);
    EXPECT_THAT(log.Exceptions(), ElementsAre("AssetBundleWrapper::UnLoad failed, b, Loading"));

    // From here on a pool, a holder, two loads, a collection and a kill are left pending at once.
    // When the engine ends, none of them may keep the container alive.
    ui->EnableSceneObjectPool();
    ui->SetSceneObjectBundleRef(SceneObject::Create("holder"), "c");
    ui->CacheAsset("c");
    ui->CacheAssetAsync("moved");
    ui->CacheAssetAsync("a");
    ui->ExecuteAssetBundleGC();
    ui->KillBundle("c", true);
    ui.reset();
    Restart();
    EXPECT_TRUE(containers["UI"].expired());
}

TEST_F(ContainerTest, AnAssetThatAnotherContainerUnloadedTestsAsGone) {
    ui->EnableSceneObjectPool();
    const auto text = ui->GetAsset<TextAsset>("a");
    ui->CacheAsset("hero");
    // The kill destroys the assets in the cache of ui too. Its entries stay, so requests give
    // empty results without loading again.
    Make("Other", {})->KillBundle("a", true);
    RunFrames();
    EXPECT_FALSE(text || ui->GetAsset<TextAsset>("a") || ui->GetAsset<SceneObject>("hero") ||
                 ui->GetAsset<Health>("hero"));

    // Dropping the dead entry lets the next request load the asset anew.
    ui->RemoveCachedAsset("hero");
    EXPECT_TRUE(ui->GetAsset<Health>("hero"));
}

TEST_F(ContainerTest, AnObjectAndEachCopyOfItHoldOneKeyWhileTheyLive) {
    ui->SetAutoGC(true).CacheAsset("c");
    const auto object = SceneObject::Create("object");
    // An inactive object takes no key yet, as the report shows by listing c as never held.
    object->SetActive(false);
    ui->SetSceneObjectBundleRef(object, "c", "k");
    // An object that already refers to a bundle keeps its first key.
    ui->SetSceneObjectBundleRef(object, "c", "ignored");
    EXPECT_THAT(ui->ReportDetailInfo(), testing::HasSubstr("-> c <-"));
    object->SetActive(true);
    // The copy takes a key of its own, under the same text.
    const auto copy = SceneObject::Instantiate(object);
    EXPECT_THAT(ui->ReportDetailInfo(), testing::StartsWith("c:2:[k, k]"));

    Host::Destroy(object);
    // Removing just the component does not give up the key of the copy; that lasts until the
    // object itself is destroyed.
    Host::Destroy(copy->GetComponent<SceneObjectBundleRef>());
    RunFrames(3);
    EXPECT_THAT(ui->ReportDetailInfo(), testing::StartsWith("c:1:[k]"));
    Host::Destroy(copy);
    RunFrames();
    // The bundle is still there one frame after the last holder was destroyed and goes in the
    // next.
    EXPECT_THAT(LoadedBundles(), ElementsAre("c"));
    RunFrames();
    EXPECT_THAT(LoadedBundles(), IsEmpty());
}

TEST_F(ContainerTest, AHolderNeedsABundleContainer) {
    const auto resources = Make<ResourcesContainer>("Res", {});
    const auto object = SceneObject::Create("object");
    EXPECT_THAT([&] { object->AddComponent<SceneObjectBundleRef>()->Set("c", "Res", ""); },
                Raises("SceneObjectBundleRef::containerName Res is not BundleAssetContainer in object"));

    const auto orphan = SceneObject::Create("orphan");
    ui->SetSceneObjectBundleRef(orphan, "c");
    // The container is gone before its holder. The release then finds no container, and the error
    // is logged, as it arises inside a frame without a caller.
    ui.reset();
    Host::Destroy(orphan);
    RunFrames(2);
    EXPECT_THAT(log.Exceptions(),
                ElementsAre("SceneObjectBundleRef::containerName UI is not BundleAssetContainer in orphan"));
}

TEST_F(ContainerTest, ResourcesAreLoadedOnceByTheirPathBelowTheResourcesFolder) {
    const auto icon = Host::CreateAsset<TextAsset>("icon", "");
    Host::Resources::Add("ui/icon", icon);
    // The path is used from below the Resources folder and without its extension, so both items
    // lead to "ui/icon", added above.
    const auto resources = Make<ResourcesContainer>("Res", {{"icon", "Assets/Resources/ui/icon.png"},
                                                            {"same", "Assets/Resources/ui/icon.png"},
                                                            {"lost", "Assets/Resources/lost.png"}});
    const auto first = resources->GetAssetAsync<TextAsset>("icon");
    const auto second = resources->GetAssetAsync<TextAsset>("icon");
    EXPECT_THAT([&] { resources->CacheAsset("icon"); },
                Raises("ResourcesContainer::CacheAsset when loading asset -> icon"));
    // Finished in reverse order, as neither waiting request may depend on the other being awaited
    // first.
    EXPECT_EQ(Finish(second), icon);
    EXPECT_EQ(Finish(first), icon);
    EXPECT_EQ(resources->GetAsset<TextAsset>("same"), icon);

    EXPECT_THAT([&] { Finish(resources->CacheAssetAsync("lost")); }, Raises("AddToCache: lost" + NothingLoaded));
    EXPECT_THROW(Finish(resources->CacheAssetAsync("unlisted")), Host::ArgumentError);
    // Failed loads must leave no entry, which would make later synchronous requests raise.
    EXPECT_THAT(resources->LoadingAssets, IsEmpty());
    EXPECT_THROW(resources->ReportDetailInfo(), Host::NotImplementedError);
}

TEST_F(ContainerTest, ARandomRunKeepsThePromisesOfCollection) {
    constexpr std::size_t BundleCount = 8;
    // A fixed seed repeats the same run everywhere; remainders are used because the standard
    // distributions may differ between libraries.
    std::mt19937 random(20'240'607);
    const auto nameOf = [](std::size_t bundle) { return "r" + std::to_string(bundle); };

    // Each bundle depends on some of those before it. `needs` has it and all that it reaches.
    std::vector<Host::BundleManifest::Entry> manifest;
    std::vector<AssetItem> items;
    std::map<std::string, std::set<std::string>> needs;
    for (std::size_t i = 0; i < BundleCount; ++i) {
        const std::string name = nameOf(i);
        manifest.push_back({name});
        needs[name] = {name};
        for (std::size_t j = 0; j < i; ++j) {
            if (random() % 3 == 0) {
                manifest.back().Dependencies.push_back(nameOf(j));
                // The sets of earlier bundles are complete by now, so one merge makes this one
                // transitive. Depending only on earlier bundles also rules out cycles.
                needs[name].insert(needs[nameOf(j)].begin(), needs[nameOf(j)].end());
            }
        }
        WriteBundle(name, Host::BundleWriter().AddText("x", name).AddText("y", name));
        items.push_back({name + "x", "x", name});
        items.push_back({name + "y", "y", name});
        // Zero to three extra frames make the loads overlap in changing order.
        loader->ExtraFrames[name] = static_cast<int>(random() % 4);
    }
    LoadManifest(manifest);
    ui = Make("Random", items);
    ui->SetAutoGC(true);

    // One entry for each hold, so a bundle may occur more than once.
    std::vector<std::string> keys;
    std::map<std::string, Ref<Host::AssetBundle>> loaded;
    int runningLoads = 0;
    int collected = 0;
    // Compares the previous snapshot with the present: a content that now tests false was unloaded
    // since. No load may have been running then, and no bundle both held and loaded may have
    // needed it.
    const auto check = [&] {
        for (const auto& [name, content] : loaded) {
            if (!content) {
                ++collected;
                EXPECT_EQ(runningLoads, 0) << name << " went under a running load";
                for (const std::string& held : keys) {
                    EXPECT_FALSE(loaded.contains(held) && needs[held].contains(name)) << name << " went under " << held;
                }
            }
        }
        // Renewed only after the comparison, which still needs the old set to tell which held
        // bundles were loaded.
        loaded.clear();
        for (const AssetBundleWrapper* bundle : AssetBundleManager::GetLoadedBundleList()) {
            loaded[bundle->BundleName] = bundle->Content;
        }
    };
    // Captures nothing and takes its data by value, so the coroutine owns what it uses after a
    // suspension. The counter is a pointer to a local that outlives each load, since the test
    // waits for them all.
    const auto load = [](std::shared_ptr<AssetContainer> container, AssetItem item, std::set<std::string> needed,
                         int* running, std::function<void()> onEnd) -> Task<> {
        ++*running;
        const auto asset = co_await container->GetAssetAsync<TextAsset>(item.ItemName);
        EXPECT_EQ(asset->Content, item.AssetBundleName);
        EXPECT_THAT(LoadedBundles(), testing::IsSupersetOf(needed));
        // Checked before the count falls, so a bundle that went during this load is still seen as
        // lost under a running one.
        onEnd();
        --*running;
    };

    for (int step = 0; step < 5'000; ++step) {
        // Of 16 values one starts a load, three hold, three release, one collects and the rest
        // pass frames. With four keys a hold turns into a release, and without keys a release
        // turns into frames.
        const auto action = random() % 16;
        if (action == 0) {
            const AssetItem& item = items[random() % items.size()];
            load(ui, item, needs[item.AssetBundleName], &runningLoads, check);
        } else if (action <= 3 && keys.size() < 4) {
            ui->RetainAssetBundle(keys.emplace_back(nameOf(random() % BundleCount)));
        } else if (action <= 6 && !keys.empty()) {
            std::swap(keys[random() % keys.size()], keys.back());
            // A copy, because pop_back destroys the element.
            const std::string released = keys.back();
            keys.pop_back();
            ui->ReleaseAssetBundle(released);
        } else if (action == 7) {
            ui->ExecuteAssetBundleGC();
        } else {
            RunFrames();
        }
        check();
    }
    RunUntil([&] { return runningLoads == 0; });
    EXPECT_FALSE(ui->IsBusy());
    EXPECT_THAT(ui->LoadingAssets, IsEmpty());
    // The promises are tested only when something is collected, so a run with few collections
    // would prove little.
    EXPECT_GT(collected, 100);
    EXPECT_EQ(log.All(), "");
}

}  // namespace
}  // namespace QuorCommon
