/*
 * Packs texts, records and templates into a bundle file with BundleWriter, then opens that file
 * with AssetBundle and checks what can be loaded from it. After the good case come files with
 * damaged bytes, assets that cannot be built, and an unload in the middle of a load. Types that a
 * bundle names have to be registered with AssetTypes before the load, which one test uses by
 * leaving a type out. The manifest test needs no file and works on a table of dependencies in
 * memory.
 */
#include "Host/Engine/Assets/AssetBundle.h"

#include "Host/Engine/Assets/AssetTypes.h"
#include "Host/Engine/Assets/BundleManifest.h"
#include "Host/Engine/Assets/BundleWriter.h"
#include "Host/Engine/Assets/TextAsset.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Support/EngineTest.h"

namespace Host {
namespace {

using testing::ElementsAre;

struct Prices final : Object {
    std::vector<std::int32_t> Gold;
    QUOR_RECORD(Prices, (), Gold)
};

struct Spinner final : Component {
    // Goes up in the constructor and down in the destructor, so a test can see whether a failed
    // load has left an instance behind.
    static inline int Living = 0;

    Spinner() { ++Living; }
    ~Spinner() override { --Living; }
    void Awake() override { IsAwake = true; }

    std::int32_t Speed = 0;
    // Kept out of both the record and the settings, so that true on a copy can only come from that
    // copy's own Awake.
    bool IsAwake = false;
    QUOR_RECORD(Spinner, (), Speed)
    QUOR_SETTINGS(Component, Speed)
};

class AssetBundleTest : public Support::EngineTest {
protected:
    Ref<AssetBundle> Open(const BundleWriter& writer) {
        writer.Write(path);
        return AssetBundle::Open(path);
    }

    std::string path = folder / "bundles/a.bundle";
};

TEST_F(AssetBundleTest, CarriesTextsRecordsAndTemplates) {
    AssetTypes::AddRecord<Prices>();
    AssetTypes::AddComponent<Spinner>();
    // The length is passed because the text holds a zero byte, where the constructor for a plain
    // literal would stop.
    const std::string binary("3:a\0\xFF", 5);
    Prices prices;
    prices.Gold = {5, 8};
    const StoredObject blade{
        .Name = "blade", .LocalPosition = {1, 2, 3}, .Components = {{"Spinner", R"({"Speed":7})"}}};
    const auto bundle = Open(BundleWriter()
                                 .AddText("Assets/raw.bytes", binary)
                                 .AddRecord("Assets/prices.asset", prices)
                                 .AddTemplate("Assets/mill.object", {.Children = {blade, {.IsActive = false}}}));

    EXPECT_EQ(bundle->Load("Assets/raw.bytes").As<TextAsset>()->Content, binary);
    EXPECT_THAT(bundle->Load("Assets/prices.asset").As<Prices>()->Gold, ElementsAre(5, 8));
    EXPECT_FALSE(bundle->Load("Assets/other"));

    const auto mill = bundle->Load("Assets/mill.object").As<SceneObject>();
    // A second load hands out the same template, not another instance of it.
    EXPECT_EQ(bundle->Load("Assets/mill.object").As<SceneObject>(), mill);
    // The loaded template itself stays asleep; only the copy made from it below wakes its
    // components.
    EXPECT_FALSE(mill->Children()[0]->GetComponent<Spinner>()->IsAwake);
    const auto copy = SceneObject::Instantiate(mill);
    EXPECT_EQ(copy->Name(), "mill(Clone)");
    EXPECT_EQ(copy->Children()[0]->LocalPosition, Vector3(1, 2, 3));
    EXPECT_EQ(copy->Children()[0]->GetComponent<Spinner>()->Speed, 7);
    EXPECT_TRUE(copy->Children()[0]->GetComponent<Spinner>()->IsAwake);
    EXPECT_FALSE(copy->Children()[1]->ActiveSelf());
}

TEST_F(AssetBundleTest, AFileThatIsMissingCutOrChangedAnywhereLoadsAsNone) {
    EXPECT_FALSE(Finish(AssetBundle::OpenAsync(path)));
    const BundleWriter writer = BundleWriter().AddText("a", "first").AddText("b", "second");
    ASSERT_TRUE(Open(writer));
    const std::string sound = writer.Pack();
    // Each position is tried in two ways: with the lowest bit of its byte flipped, and with the
    // file cut just before it. At i = 0 the cut leaves an empty file, and the whole text is never
    // among the cuts.
    for (std::size_t i = 0; i < sound.size(); ++i) {
        std::string changed = sound;
        changed[i] ^= 1;
        for (const std::string& damaged : {changed, sound.substr(0, i)}) {
            Files::Write(path, AsBytes(damaged));
            EXPECT_FALSE(AssetBundle::Open(path)) << damaged;
        }
    }
    // Seal wraps these bodies, so it is the reading of the lengths that has to refuse them. In 9:c
    // the length runs past the one byte that is left, and the last length is the largest 64-bit
    // number, to which adding an offset would wrap around.
    for (const char* body : {"1:a", "1:a1:b9:c", "-1:", "x:", "18446744073709551615:a"}) {
        EXPECT_FALSE(BundleFile::Parse(BundleFile::Seal(body))) << body;
    }
}

TEST_F(AssetBundleTest, AnAssetThatCannotBeMadeRaisesAndLeavesNothing) {
    // Prices is left unregistered here, so "record" names an unknown type, as "unknown" does with
    // Other.
    AssetTypes::AddComponent<Spinner>();
    const auto bundle = Open(BundleWriter()
                                 .AddRecord("record", Prices())
                                 .AddTemplate("unknown", {.Components = {{"Spinner", "{}"}, {"Other", "{}"}}})
                                 .AddTemplate("misfit", {.Components = {{"Spinner", "[]"}}})
                                 .AddTemplate("flat", {.LocalScale = {1, 1}}));
    for (const char* asset : {"record", "unknown", "misfit", "flat"}) {
        EXPECT_THROW(bundle->Load(asset), FormatError) << asset;
    }
    // The template "unknown" also lists a valid Spinner, so an object left half built would show
    // in the count after this frame.
    RunFrames();
    EXPECT_EQ(Spinner::Living, 0);
}

TEST_F(AssetBundleTest, UnloadingTakesTheLoadedAssetsOnRequestAndFailsARunningLoad) {
    BundleWriter().AddText("a", "text").Write(path);
    for (const bool destroyLoadedAssets : {false, true}) {
        const auto opening = AssetBundle::OpenAsync(path);
        EXPECT_FALSE(opening.IsDone());
        const auto bundle = Finish(opening);
        const auto asset = Finish(bundle->LoadAsync("a"));
        // Started but not waited for, so this load is still under way when the bundle is unloaded.
        const auto running = bundle->LoadAsync("a");

        bundle->Unload(destroyLoadedAssets);
        EXPECT_FALSE(bundle);
        // With false the asset outlives its bundle; with true its handle turns empty.
        EXPECT_EQ(!asset, destroyLoadedAssets);
        EXPECT_THROW(Finish(running), InvalidOperationError);
    }
}

TEST(BundleManifestTest, ListsEachDependencyOnceAndNeverTheBundleItself) {
    // From "a" the walk meets c twice, through a and through b, and d leads back to a. The result
    // names c once and leaves out both a and the empty name.
    const BundleManifest manifest({{"a", {"b", "c", ""}}, {"b", {"d", "c"}}, {"d", {"a"}}});
    EXPECT_THAT(manifest.AllDependencies("a"), ElementsAre("b", "c", "d"));
    EXPECT_THAT(manifest.AllDependencies("unknown"), ElementsAre());
}

}  // namespace
}  // namespace Host
