/*
 * Exercises AssetBundleManager and its wrappers on real bundle files: which files are read, in
 * what order, and which bundles are loaded afterwards. Tests load a manifest, often the chain in
 * which a needs b and b needs c, and then compare the loader's record with the manager's list. The
 * later ones start loads without awaiting them and step frames, so that loads overlap, fail or
 * change loader midway.
 */
#include "BundleTest.h"
#include "Host/Engine/Assets/TextAsset.h"

namespace QuorCommon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Manager = AssetBundleManager;

// Each bundle holds one text under the same asset name, with the bundle's own name as content, so
// the content tells which bundle was read.
class BundleLoadingTest : public BundleTest {
protected:
    BundleLoadingTest() {
        for (const char* name : {"a", "b", "c"}) {
            WriteBundle(name, Host::BundleWriter().AddText("text", name));
        }
    }

    void LoadChain() { LoadManifest({{"a", {"b"}}, {"b", {"c"}}}); }
};

TEST_F(BundleLoadingTest, ABundleLoadsBeforeItsDependenciesAndUnloadsWithoutThem) {
    LoadChain();
    EXPECT_THAT(LoadedBundles(), IsEmpty());
    Manager::CacheAssetBundle("a");
    // The second call finds everything loaded and adds no read.
    Manager::CacheAssetBundle("a");
    EXPECT_THAT(loader->Loads, ElementsAre("a", "b", "c"));
    EXPECT_EQ(Wrapper("b").ReportInfo(), "b: Loaded \n--->[c]\n<---[a]");
    // Both lists are transitive: a reaches c through b and is still shown as its dependent.
    EXPECT_EQ(Wrapper("c").ReportInfo(), "c: Loaded \n--->[]\n<---[b, a]");

    // The false keeps bundle b loaded. Without that argument, as in the next test, the bundle is
    // disposed after the read, though its dependency stays.
    const auto text = Manager::LoadAssetInAssetBundle<Host::TextAsset>("text", "b", false);
    // Passing true destroys the loaded assets too, so text tests false; the repeated call is
    // harmless.
    Wrapper("b").UnLoad(true);
    Wrapper("b").UnLoad(true);
    EXPECT_FALSE(text);
    EXPECT_THAT(LoadedBundles(), ElementsAre("a", "c"));
}

TEST_F(BundleLoadingTest, AnAssetOutlivesItsDisposedBundle) {
    LoadChain();
    EXPECT_EQ(Manager::LoadAssetInAssetBundle<Host::TextAsset>("text", "b")->Content, "b");
    EXPECT_THAT(LoadedBundles(), ElementsAre("c"));
    EXPECT_FALSE(Manager::LoadAssetInAssetBundle<Host::TextAsset>("other", "b"));
    EXPECT_FALSE(Manager::LoadAssetInAssetBundle<Host::BundleManifest>("text", "b"));
    EXPECT_THAT([] { Manager::LoadAssetInAssetBundle<Host::TextAsset>("text", "lost"); },
                Raises("The bundle lost is missing or cannot be read"));
}

TEST_F(BundleLoadingTest, AFailedRequestForAWrapperRegistersNothing) {
    EXPECT_THAT([] { Wrapper("a"); }, Raises("Call LoadManifest before use it."));
    EXPECT_THAT([] { Wrapper(""); }, Raises("GetAssetBundleWrapper:: bundleName null"));
    EXPECT_THAT(Manager::GetKnownBundleList(), IsEmpty());

    LoadChain();
    EXPECT_EQ(Wrapper("a").ReportInfo(), "a: Unloaded \n--->[b, c]\n<---[]");
}

TEST_F(BundleLoadingTest, OneLoadTriesEachUnreadableBundleOnce) {
    // x and y need each other and have no files, so neither the cycle nor the failures may cause a
    // repeat within one load. The second load tries them again, as failures are not remembered.
    LoadManifest({{"x", {"y"}}, {"y", {"x", "c"}}});
    Manager::CacheAssetBundle("x");
    Wrapper("c").UnLoad(true);
    Finish(Manager::CacheAssetBundleAsync("x"));
    EXPECT_THAT(loader->Loads, ElementsAre("x", "y", "c", "x", "y", "c"));
    EXPECT_THAT(LoadedBundles(), ElementsAre("c"));
}

TEST_F(BundleLoadingTest, OverlappingLoadsReadEachFileOnceAndOneAtATime) {
    LoadChain();
    Manager::CacheAssetBundleAsync("a");
    const auto second = Manager::CacheAssetBundleAsync("a");
    EXPECT_THAT(loader->Loads, ElementsAre("a"));
    EXPECT_THAT([] { Wrapper("a").Load(); }, Raises("AssetBundleWrapper::Load failed, a, Loading"));
    EXPECT_THAT([] { Wrapper("a").UnLoad(false); }, Raises("AssetBundleWrapper::UnLoad failed, a, Loading"));

    // A bundle counts as loaded before its dependencies are: here b has just been requested and c
    // has not.
    RunUntil([] { return Manager::GetAssetBundleState("a") == State::Loaded; });
    EXPECT_THAT(loader->Loads, ElementsAre("a", "b"));
    Finish(second);
    EXPECT_THAT(LoadedBundles(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(loader->Loads, ElementsAre("a", "b", "c"));
}

TEST_F(BundleLoadingTest, ALoadWaitsForADependencyThatAnotherCallerIsLoading) {
    LoadChain();
    // The load of c starts first and takes longest, so a must wait for work that it did not start.
    loader->ExtraFrames["c"] = 20;
    Manager::CacheAssetBundleAsync("c");
    Finish(Manager::CacheAssetBundleAsync("a"));
    EXPECT_THAT(LoadedBundles(), testing::UnorderedElementsAre("a", "b", "c"));
}

TEST_F(BundleLoadingTest, LoadsOfBundlesThatNeedEachOtherBothEnd) {
    // If each load waited for the other's whole chain, neither would end.
    LoadManifest({{"a", {"b"}}, {"b", {"a"}}});
    loader->ExtraFrames["b"] = 3;
    const auto first = Manager::CacheAssetBundleAsync("a");
    Finish(Manager::CacheAssetBundleAsync("b"));
    Finish(first);
    EXPECT_THAT(loader->Loads, ElementsAre("a", "b"));
}

TEST_F(BundleLoadingTest, AFailingLoaderLeavesTheBundleUnloadedAndMayBeReplacedMidLoad) {
    LoadChain();
    loader->Failing = "b";
    EXPECT_THAT([&] { Finish(Manager::CacheAssetBundleAsync("a")); }, Raises("The loader failed"));
    EXPECT_EQ(Manager::GetAssetBundleState("b"), State::Unloaded);
    EXPECT_FALSE(Wrapper("a").IsLoadingDependencies());

    loader->Failing.clear();
    loader->ExtraFrames["b"] = 1;
    const auto retry = Manager::CacheAssetBundleAsync("b");
    // The assignment also redirects the fixture's pointer. The old loader, still waiting a frame,
    // finishes b, and the new one reads only c.
    Manager::SetupLoader(loader = std::make_shared<WatchedLoader>());
    Finish(retry);
    EXPECT_THAT(loader->Loads, ElementsAre("c"));
    EXPECT_THAT(LoadedBundles(), ElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace QuorCommon
