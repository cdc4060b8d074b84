/*
 * Drives SceneObjectPool and MaterialPool in a test engine whose frames run when a test asks for
 * them. Release only marks an instance; a later frame moves it under the pool's node, and from
 * then on Get can hand it out. Most tests therefore release, run a frame and then look at parents,
 * counts or the log. Helper components, processors and properties call back into a pool in the
 * middle of its own work, to destroy it, to fail or to ask it for more.
 */
#include <map>

#include "Host/Engine/Canvas/Graphic.h"
#include "Host/Engine/Rendering/Renderer.h"
#include "Host/Engine/Scene.h"
#include "Host/System/Callback.h"
#include "Host/System/Errors.h"
#include "QuorCommon/Pools/MaterialPool.h"
#include "QuorCommon/Pools/SceneObjectPool.h"
#include "Support/EngineTest.h"

namespace QuorCommon {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Counts the OnPopFromPool messages that reach its object. A fresh instance gets none, so Pops
// tells how often the instance has been reused.
struct PopCounter : Host::Component {
    PopCounter() {
        HandleMessage("OnPopFromPool", [this] { ++Pops; });
    }
    int Pops = 0;
};

struct LastWill : Host::Component {
    Host::Callback<void()> Will;
    void OnDestroy() override { Will.CallIfSet(); }
};

/// Deactivates as usual, and then does whatever the test wants.
struct MeddlingProcessor : SetActiveProcessor {
    std::function<void(SceneObjectPool&)> Meddle;

    void OnCached(const Ref<SceneObject>& instance, SceneObjectPool& pool) override {
        SetActiveProcessor::OnCached(instance, pool);
        // Moved out before it runs, so that it runs once even if it causes more caching, and so
        // that its captures live on in the local when it destroys the pool.
        if (const auto meddle = std::exchange(Meddle, {})) {
            meddle(pool);
        }
    }
};

class SceneObjectPoolTest : public Support::EngineTest {
protected:
    SceneObjectPoolTest() { original->AddComponent<PopCounter>(); }

    Ref<SceneObject> Get() { return pool->Get(original, parent); }

    void MeddleOnce(std::function<void(SceneObjectPool&)> meddle) {
        const auto processor = std::make_shared<MeddlingProcessor>();
        processor->Meddle = std::move(meddle);
        pool->CacheProcessor = processor;
    }

    Ref<SceneObject> original = SceneObject::CreateTemplate("Coin");
    Ref<SceneObject> parent = SceneObject::Create("Parent");
    Ref<SceneObjectPool> pool = SceneObjectPool::CreateSetActivePool("Coins");
};

TEST_F(SceneObjectPoolTest, AnInstanceIsReusedFromTheFrameAfterItsRelease) {
    int made = 0;
    const auto get = [&] { return pool->Get(original, parent, [&](auto&) { ++made; }); };
    const auto first = get();
    EXPECT_TRUE(pool->Release(first) && pool->Release(first));
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_NE(get(), first);

    parent->LocalPosition = {10, 0, 0};
    // With the parent moved, the local (1, 2, 3) differs from the world position (11, 2, 3). The
    // local value is the one that must outlast both changes of parent.
    first->LocalPosition = {1, 2, 3};
    RunFrames();
    EXPECT_EQ(first->Parent()->Name(), "[Coins]");
    EXPECT_EQ(first->LocalPosition, Host::Vector3(1, 2, 3));
    EXPECT_FALSE(first->ActiveSelf());
    // The last line counts the existing instances, the idle ones, and the idle ones that may be
    // destroyed. Two were made, and one of them is idle and destroyable.
    EXPECT_EQ(pool->ToString(),
              "instance:Coin(Clone) (SceneObject) template:Coin (SceneObject) canDestroy:True\n\n\n2 / 1 / 1");
    EXPECT_NE(pool->Get(SceneObject::CreateTemplate("Gem"), parent), first);

    EXPECT_EQ(get(), first);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_EQ(first->LocalPosition, Host::Vector3(1, 2, 3));
    EXPECT_EQ(first->GetComponent<PopCounter>()->Pops, 1);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(log.All(), "");
}

TEST_F(SceneObjectPoolTest, OnInstantiateKeepsItsStateFromOneInstanceToTheNext) {
    std::vector<int> seen;
    // The count is part of the lambda, so each pool call starts from a new copy at 0, and one copy
    // must serve the whole call; a copy per instance would give only zeros. The prepared instances
    // are still leaving when Get runs, so Get has to make two more.
    const auto counting = [&seen, count = 0](const auto&) mutable { seen.push_back(count++); };
    pool->Prepare(original, parent, 3, counting);
    pool->Get<PopCounter>(original, parent, 2, {}, counting);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 0, 1));
}

TEST_F(SceneObjectPoolTest, AScalePoolHandsOutAgainAtScaleOne) {
    pool = SceneObjectPool::CreateSetScalePool("Coins");
    // Scale 2 tells the template's scale from the pool's: a fresh copy keeps 2, an idle one is
    // hidden at 0, and a reused one comes back at 1, not at 2.
    original->LocalScale = Host::Vector3(2);
    original->SetActive(false);
    const auto instance = Get();
    EXPECT_EQ(instance->LocalScale, Host::Vector3(2));
    pool->ReleaseFirstChild(parent);
    RunFrames();
    EXPECT_EQ(instance->LocalScale, Host::Vector3(0));
    EXPECT_EQ(Get()->LocalScale, Host::Vector3(1));

    pool->ReportAllInfo();
    EXPECT_THAT(log.Infos(),
                ElementsAre("instance:Coin(Clone) (SceneObject) template:Coin (SceneObject) isInPool:False \n\n"));
}

TEST_F(SceneObjectPoolTest, OnlyAPoolWithARootNodeOfItsOwnSurvivesTheScene) {
    // Given a parent, the pool gets a node below it, or sits on the parent itself when the last
    // argument is false. Both go with the parent when the scene unloads, while the fixture's pool
    // has no parent and stays.
    const auto below = SceneObjectPool::CreateSetScalePool("Below", parent);
    const auto on = SceneObjectPool::CreateSetScalePool("On", parent, false);
    EXPECT_EQ(below->Owner()->Parent(), parent);
    EXPECT_EQ(on->Owner(), parent);
    engine->CurrentScene().Unload();
    EXPECT_TRUE(pool && !below && !on);
}

TEST_F(SceneObjectPoolTest, MisuseIsReported) {
    EXPECT_FALSE(SceneObjectPool::CreateSetScalePool("Lost", {}, false));
    EXPECT_FALSE(pool->Get({}, parent));
    EXPECT_FALSE(pool->Release({}));
    EXPECT_THAT(log.Errors(),
                ElementsAre("Create SceneObjectPool parent not found! Lost", "SceneObjectPool Get template == null"));

    using testing::ThrowsMessage;
    EXPECT_THAT([&] { pool->Constrain(original, {}, 1); },
                ThrowsMessage<Host::Error>("parentshould not be null in SceneObject::Constrain"));
    EXPECT_THAT([&] { pool->Constrain(original, pool->Owner(), 1); },
                ThrowsMessage<Host::Error>("parent transform should not be pool itself!"));
    EXPECT_THROW(pool->Constrain(original, parent, -1), Host::RangeError);
    EXPECT_THROW(pool->ReleaseFirstChild(parent), Host::RangeError);

    // A raw pool has no CacheProcessor until one is set, so the release fails in the frame and is
    // logged there. The second frame shows that it is not tried again.
    pool = SceneObjectPool::CreateRaw("Raw");
    pool->Release(Get());
    RunFrames(2);
    EXPECT_THAT(log.Exceptions(), ElementsAre(testing::HasSubstr("CacheProcessor")));
}

TEST_F(SceneObjectPoolTest, WhatCannotBeTakenBackIsDestroyedUnlessItIsIdle) {
    const auto idle = Get();
    const auto withoutRecord = Get();
    const auto gone = Get();
    const auto gem = SceneObject::CreateTemplate("Gem");
    const auto withoutTemplate = pool->Get(gem, parent);
    const auto stranger = SceneObject::Create("Stranger");
    pool->Release(idle);
    RunFrames();

    // Before the frame that carries out these releases, a record, an instance and a template
    // disappear. The pool therefore has to judge each instance by its state in that frame, not by
    // its state at the release.
    for (const auto& instance : {idle, withoutRecord, gone, withoutTemplate, stranger}) {
        pool->Release(instance);
    }
    Host::DestroyImmediate(withoutRecord->GetComponent<SceneObjectPoolItem>());
    Host::DestroyImmediate(gone);
    Host::DestroyImmediate(gem);
    RunFrames();
    EXPECT_THAT(log.Warnings(), ElementsAre("SceneObjectPool:Release failed! item.IsInPool, ignored!",
                                            "SceneObjectPool:Release failed! com == null, destroyed!",
                                            "SceneObjectPool:Release failed! template == null, destroyed!"));
    EXPECT_TRUE(idle && !withoutRecord && !withoutTemplate && !stranger);
    EXPECT_THAT(pool->ToString(), EndsWith("\n1 / 1 / 1"));

    Host::DestroyImmediate(idle);
    EXPECT_EQ(pool->ToString(), "\n0 / 0 / 0");
}

TEST_F(SceneObjectPoolTest, AStrayReleaseDoesNotTakeAnInstanceFromItsNextUser) {
    const auto instance = Get();
    pool->Release(instance);
    RunFrames();
    // Made while the instance is idle. If this release stayed pending, the next frame would pull
    // the instance away from the user who got it in between.
    pool->Release(instance);
    ASSERT_EQ(Get(), instance);
    RunFrames();
    EXPECT_EQ(instance->Parent(), parent);
}

TEST_F(SceneObjectPoolTest, AdoptsChildrenThatHaveBeenActive) {
    const auto spared = SceneObject::Create("Spared", parent);
    const auto active = SceneObject::Create("Active", parent);
    const auto late = SceneObject::Create("Late", parent);
    const auto never = SceneObject::Create("Never", parent);
    // A child that is inactive at its release is not lost yet: late is switched on before the
    // frame and is adopted, while never stays off and is destroyed. The filter answers false for
    // spared, which stays where it is.
    late->SetActive(false);
    never->SetActive(false);
    pool->ReleaseAllChildren(parent, original, [&](const auto& child) { return child != spared; });
    late->SetActive(true);
    RunFrames();
    EXPECT_THAT(parent->Children(), ElementsAre(spared));
    EXPECT_FALSE(never);
    EXPECT_THAT((std::vector{Get(), Get()}), testing::UnorderedElementsAre(active, late));
}

TEST_F(SceneObjectPoolTest, ConstrainCountsAndReleasesOnlyChildrenThatAreStaying) {
    pool->Prepare(original, parent, 3);
    EXPECT_EQ(parent->Children().size(), 3u);
    // The prepared children are still below the parent but about to leave, so they do not count
    // and three more are made. The frame then moves the prepared ones to the cache.
    pool->Constrain(original, parent, 3);
    RunFrames();
    EXPECT_EQ(parent->Children().size(), 3u);
    EXPECT_EQ(pool->Core().CacheCount(), 3);

    std::vector<int> indexes;
    // The product checks index and reuse together: the second entry is 1 * 1 = 1 for an instance
    // popped once, but 0 for a fresh one and 2 for one popped twice.
    const auto record = [&](const Ref<PopCounter>& counter, int index) { indexes.push_back(index * counter->Pops); };
    pool->Get<PopCounter>(original, parent, 2, record);
    const auto five = parent->Children();
    pool->Release(five[0]);
    // five[0] is already leaving, so four are staying and two are too many. The first two of
    // those, five[1] and five[2], go, and the kept ones are not popped again.
    const auto kept = pool->ConstrainAndGetList<PopCounter>(original, parent, 2, record);
    EXPECT_THAT(kept, ElementsAre(five[3]->GetComponent<PopCounter>(), five[4]->GetComponent<PopCounter>()));
    EXPECT_THAT(indexes, ElementsAre(0, 1, 0, 1));
    RunFrames();
    EXPECT_THAT(parent->Children(), ElementsAre(five[3], five[4]));
}

TEST_F(SceneObjectPoolTest, TrimmingDestroysTheOldestDestroyableInstances) {
    pool->StartCacheCountControl(2, 5);
    const auto instances = pool->ConstrainAndGetList(original, parent, 6);
    // Idle instances that may not be destroyed are left out of the count. The other five reach the
    // maximum of 5 only with the last release, so the log is still empty at the start of each
    // turn. Trimming then goes down to the minimum of 2 by destroying the three oldest,
    // instances[1] to instances[3].
    instances[0]->GetComponent<SceneObjectPoolItem>()->CanDestroy = false;
    for (const auto& instance : instances) {
        EXPECT_THAT(log.Infos(), IsEmpty());
        pool->Release(instance);
        RunFrames();
    }
    const std::string record = "Coin(Clone) (SceneObjectPoolItem)";
    EXPECT_THAT(log.Infos(), ElementsAre("Coins start clear cache min:2 max:5 cur:5",
                                         "DestroyCacheByTime: [" + record + ", " + record + ", " + record + "]"));
    EXPECT_THAT(pool->Owner()->Children(), ElementsAre(instances[0], instances[4], instances[5]));

    // Makes instances[4] younger than instances[5], which shows that the timestamp decides who
    // goes next, not the order of release.
    instances[4]->GetComponent<SceneObjectPoolItem>()->CacheTimestamp += 60;
    pool->TestClearCache();
    EXPECT_THAT(pool->Owner()->Children(), ElementsAre(instances[0], instances[4]));

    pool->StopCacheCountControl();
    pool->Prepare(original, parent, 9);
    RunFrames();
    EXPECT_THAT(pool->ToString(), EndsWith("\n9 / 9 / 8"));
    // Starting the control trims at once, without a frame: eight destroyable instances reach the
    // maximum of 8 and go down to 0, which leaves the protected one.
    pool->StartCacheCountControl(0, 8);
    EXPECT_THAT(pool->ToString(), EndsWith("\n1 / 1 / 0"));
}

TEST_F(SceneObjectPoolTest, AClearedInstanceIsNeverHandedOut) {
    const auto gem = SceneObject::CreateTemplate("Gem");
    const std::vector idle{Get(), pool->Get(gem, parent), pool->Get(gem, parent)};
    pool->Constrain(original, parent, 0);
    RunFrames();

    pool->ClearOneTemplate(original);
    EXPECT_NE(Get(), idle[0]);
    EXPECT_EQ(pool->Get(gem, parent), idle[2]);
    pool->ClearAll();
    EXPECT_NE(pool->Get(gem, parent), idle[1]);
    // The cleared idle[0] and idle[1] still count until the frame destroys them, yet Get has to
    // pass them over. idle[2] is in use by now and survives ClearAll.
    EXPECT_EQ(pool->Core().CacheCount(), 2);
    RunFrames();
    EXPECT_TRUE(!idle[0] && !idle[1] && idle[2]);
    EXPECT_EQ(pool->ToString(), "\n3 / 0 / 0");
}

TEST_F(SceneObjectPoolTest, ADyingInstanceIsNotItsOwnReplacement) {
    original->AddComponent<LastWill>();
    const auto instance = Get();
    Ref<SceneObject> heir;
    // Asks for an instance while the idle one is being destroyed. If Get returned the dying one,
    // heir would be null afterwards, so a new one has to be made.
    instance->GetComponent<LastWill>()->Will = [&] { heir = Get(); };
    pool->Release(instance);
    RunFrames();
    Host::DestroyImmediate(instance);
    EXPECT_TRUE(heir);
    EXPECT_EQ(pool->ToString(), "\n1 / 0 / 0");
}

TEST_F(SceneObjectPoolTest, AProcessorMayReleaseMoreAndFail) {
    const auto instances = pool->ConstrainAndGetList(original, parent, 40);
    // Runs while the first of two instances is being cached, releases the other 38 and then fails.
    // The second instance must still be cached in the same frame, and the 38 wait for the next
    // one, hence the counts of 2 and 40.
    MeddleOnce([&](SceneObjectPool& self) {
        self.Constrain(original, parent, 0);
        throw Host::Error("failed");
    });
    pool->Release(instances[0]);
    pool->Release(instances[1]);
    RunFrames();
    EXPECT_EQ(pool->Core().CacheCount(), 2);
    RunFrames();
    EXPECT_EQ(pool->Core().CacheCount(), 40);
    EXPECT_EQ(log.All(), "failed\n");
}

TEST_F(SceneObjectPoolTest, APoolTakesOnlyItsIdleInstancesWithIt) {
    const std::vector instances{Get(), Get(), Get()};
    // The pool goes while it caches instances[0], which is below its node by then and dies with
    // it. instances[1] has not had its turn and stays with the parent.
    MeddleOnce([](SceneObjectPool& self) { Host::DestroyImmediate(&self); });
    pool->Release(instances[0]);
    pool->Release(instances[1]);
    RunFrames();
    EXPECT_FALSE(instances[0]);
    EXPECT_THAT(parent->Children(), ElementsAre(instances[1], instances[2]));
    Host::DestroyImmediate(parent);
    EXPECT_EQ(log.All(), "");
}

/// One material for each kind. The glow is set on the renderer.
struct Paint : IMaterialProperties {
    int Kind;
    float Glow;

    explicit Paint(int kind, float glow = 0) : Kind(kind), Glow(glow) {}

    // Glow is left out, so paints that differ only in glow share a material. The reference cast
    // throws std::bad_cast for properties that are not a Paint.
    bool CheckMaterial(const IMaterialProperties& other) const override {
        return Kind == dynamic_cast<const Paint&>(other).Kind;
    }
    Ref<Host::Material> MakeMaterial(const std::string& name) const override {
        return Host::CreateAsset<Host::Material>(name);
    }
    std::shared_ptr<IMaterialProperties> FillWithMaterial(const Ref<Host::Material>&) override { return {}; }
    bool UsePropertyBlock() const override { return Glow > 0; }
    void UpdatePropertyBlock(Host::MaterialPropertyBlock& block) const override { block["Glow"] = Glow; }
};

using MaterialPoolTest = Support::EngineTest;

TEST_F(MaterialPoolTest, SharesAMaterialForAsLongAsItExists) {
    MaterialPool pool;
    const auto renderer = SceneObject::Create("Hero")->AddComponent<Host::Renderer>();
    const auto graphic = SceneObject::Create("Icon")->AddComponent<Host::Graphic>();
    const auto glowing = std::make_shared<Paint>(1, 0.5f);
    pool.Apply(renderer, glowing);
    pool.Apply(graphic, std::make_shared<Paint>(1));
    EXPECT_EQ(graphic->Material, renderer->Material());
    EXPECT_EQ(graphic->Material->Name(), "MatPool_0");
    EXPECT_EQ(std::get<float>(renderer->PropertyBlock.at("Glow")), 0.5f);

    // The material is set before the property block proves impossible for a graphic, so the call
    // throws and still leaves MatPool_1 in place.
    EXPECT_THROW(pool.Apply(graphic, std::make_shared<Paint>(2, 1.0f)), Host::NotImplementedError);
    EXPECT_EQ(graphic->Material->Name(), "MatPool_1");

    // The entry of a destroyed material is replaced, not kept beside the new one: the name moves
    // on to MatPool_2 while the count stays at two.
    Host::DestroyImmediate(renderer->Material());
    pool.Apply(renderer, glowing);
    EXPECT_EQ(renderer->Material()->Name(), "MatPool_2");
    EXPECT_EQ(pool.Count(), 2);

    pool.Clear();
    EXPECT_TRUE(!renderer->Material() && !graphic->Material);
    EXPECT_EQ(pool.Count(), 0);
}

/// Runs the game's code once, in the call that it is given for.
struct MeddlingPaint final : Paint {
    enum class Call { Check, Make, UseBlock, UpdateBlock };

    using Paint::Paint;
    mutable std::map<Call, std::function<void()>> On;

    // Each runs the game's code first, and then uses its own fields or what it was given.
    bool CheckMaterial(const IMaterialProperties& other) const override {
        Run(Call::Check);
        return Paint::CheckMaterial(other);
    }
    Ref<Host::Material> MakeMaterial(const std::string& name) const override {
        Run(Call::Make);
        return Paint::MakeMaterial(name);
    }
    bool UsePropertyBlock() const override {
        Run(Call::UseBlock);
        return Paint::UsePropertyBlock();
    }
    // Fills the block first, which is all that it may touch of the pool.
    void UpdatePropertyBlock(Host::MaterialPropertyBlock& block) const override {
        Paint::UpdatePropertyBlock(block);
        Run(Call::UpdateBlock);
    }

private:
    void Run(Call call) const {
        // Taking the entry out makes the call happen once. The node handle then owns the function,
        // so it no longer depends on the map while it runs.
        if (auto meddle = On.extract(call)) {
            meddle.mapped()();
        }
    }
};

TEST_F(MaterialPoolTest, ACheckMayApplyClearOrDestroyThePool) {
    auto pool = std::make_unique<MaterialPool>();
    const auto hero = SceneObject::Create("Hero")->AddComponent<Host::Renderer>();
    const auto villain = SceneObject::Create("Villain")->AddComponent<Host::Renderer>();
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] { pool->Apply(villain, std::make_shared<Paint>(3)); }, {"MatPool_1", "MatPool_2"}},
        {[&] { pool->Clear(); }, {"MatPool_0", ""}},
        {[&] { pool.reset(); }, {"", "MatPool_1"}},
    };
    for (const auto& [meddle, materials] : cases) {
        if (!pool) {
            pool = std::make_unique<MaterialPool>();
        }
        pool->Clear();
        Host::DestroyImmediate(villain->Material());
        const auto first = std::make_shared<MeddlingPaint>(1);
        pool->Apply(villain, first);
        pool->Apply(villain, std::make_shared<Paint>(2, 0.5f));
        // Set after the villain's calls, which would otherwise use it up. While the pool looks for
        // kind 2, the entry of kind 1 changes the pool: after another Apply the hero still finds
        // MatPool_1, after Clear it gets a new MatPool_0, and without a pool it gets nothing.
        // Clear destroys the villain's material, but the end of the pool does not.
        first->On[MeddlingPaint::Call::Check] = meddle;
        pool->Apply(hero, std::make_shared<Paint>(2, 1.0f));

        const auto nameOf = [](const Ref<Host::Renderer>& renderer) {
            return renderer->Material() ? renderer->Material()->Name() : "";
        };
        EXPECT_THAT((std::vector{nameOf(hero), nameOf(villain)}), ElementsAre(materials[0], materials[1]));
    }
}

TEST_F(MaterialPoolTest, EachCallOfThePropertiesMayDestroyThePoolAndLeaveTheGamesOwnMaterial) {
    using Call = MeddlingPaint::Call;
    const auto own = Host::CreateAsset<Host::Material>("own");
    const auto renderer = SceneObject::Create("Hero")->AddComponent<Host::Renderer>();
    const auto graphic = SceneObject::Create("Icon")->AddComponent<Host::Graphic>();
    const std::pair<Call, bool> cases[] = {{Call::Check, true},       {Call::Make, true},   {Call::UseBlock, true},
                                           {Call::UpdateBlock, true}, {Call::Check, false}, {Call::Make, false}};
    for (const auto [call, isRenderer] : cases) {
        auto pool = std::make_unique<MaterialPool>();
        // The cached key of another kind is held by the pool alone.
        auto cached = std::make_shared<MeddlingPaint>(1);
        // A reference adds no owner. Once the check has destroyed the pool, the key lives on only
        // if the running Apply holds it, and CheckMaterial still reads Kind after that.
        MeddlingPaint& key = *cached;
        pool->Apply(renderer, std::move(cached));
        // The glow makes the renderer reach all four calls. A graphic takes no property block, so
        // it gets no glow and is tried with Check and Make alone.
        const auto asked = std::make_shared<MeddlingPaint>(2, isRenderer ? 0.5f : 0.0f);
        (call == Call::Check ? key : *asked).On[call] = [&] {
            // The game sets its own material after the pool is gone. The Apply that is still
            // running must not put its material over it.
            pool.reset();
            isRenderer ? renderer->SetMaterial(own) : void(graphic->Material = own);
        };
        isRenderer ? pool->Apply(renderer, asked) : pool->Apply(graphic, asked);
        EXPECT_FALSE(pool);
        EXPECT_EQ(isRenderer ? renderer->Material() : graphic->Material, own) << static_cast<int>(call);
    }
}

}  // namespace
}  // namespace QuorCommon
