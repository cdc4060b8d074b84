/*
 * Exercises UI and scene components with a simulated pointer, hand-run frames and cameras of known
 * size. Settings that a component needs from its start are made in a function handed to
 * AddComponent. Outcomes are condensed into short texts: State lists the tabs' depths and flags,
 * Press gives the events of one press, and Watch gives a sprite name for each frame. Messages to
 * pages and drag handlers are read back from the log.
 */
#include <set>

#include "Host/Engine/Input/Collider.h"
#include "Host/Engine/Input/Pointer.h"
#include "QuorCommon/UI/DragWithConstantY.h"
#include "QuorCommon/UI/EmptyGraphic.h"
#include "QuorCommon/UI/PointerTriggers.h"
#include "QuorCommon/UI/SpriteAnimation.h"
#include "QuorCommon/UI/TabPageController.h"
#include "QuorCommon/UI/TrailClearWhenDisabled.h"
#include "QuorCommon/UI/WorldPosTracker.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace QuorCommon {
namespace {

using Host::Pointer;
using Support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

// Records what the controller tells a title. WhenSelected runs inside OnSelected, which lets a
// test call the controller again in the midst of a switch.
struct Title : Host::Component, ITabTitle {
    Ref<SceneObject> Page;
    Ref<TabPageController> Container;
    int Depth = 0;
    bool IsSelected = false;
    std::function<void()> WhenSelected;

    void SetContainer(const Ref<TabPageController>& controller) override { Container = controller; }
    Ref<SceneObject> TitleSceneObject() const override { return Owner(); }
    Ref<SceneObject> TitlePage() const override { return Page; }
    void SetDepth(int i) override { Depth = i; }
    void OnSelected(bool b) override {
        IsSelected = b;
        if (b && WhenSelected) {
            WhenSelected();
        }
    }
};

struct Page : Host::Component {
    Page() {
        HandleMessage<Ref<ITabTitle>>(
            "OnSwitchTitle", [](const Ref<ITabTitle>& title) { Host::Log::Info(title->TitleSceneObject()->Name()); });
    }
};

class TabPageTest : public Support::EngineTest {
protected:
    /// One title for each character, whose page is active for a '+'.
    void Build(std::string_view pages) {
        const auto bar = SceneObject::Create("Bar");
        for (const char page : pages) {
            const auto title = SceneObject::Create(std::to_string(titles.size()), bar)->AddComponent<Title>();
            title->Page = SceneObject::Create("Page")->AddComponent<Page>()->Owner();
            title->Page->SetActive(page == '+');
            titles.push_back(title);
        }
        // A hidden title still counts: it gets a container and a depth like the others.
        titles.back()->Owner()->SetActive(false);
        // Comes last, when the titles are already children of the bar. TopDepth is set in the
        // function so that the first ordering uses it.
        tabs = bar->AddComponent<TabPageController>([](auto& made) { made.TopDepth = 10; });
    }

    /// Each title's depth, '*' when it is selected and '+' when its page is active.
    std::string State() const {
        std::string text;
        for (const auto& title : titles) {
            text += std::to_string(title->Depth) + (title->IsSelected ? "*" : "") +
                    (title->Page && title->Page->ActiveSelf() ? "+ " : " ");
        }
        return text;
    }

    std::vector<Ref<Title>> titles;
    Ref<TabPageController> tabs;
};

TEST_F(TabPageTest, StartsOnTheLastActivePageAndSwitchesFromThere) {
    Build("+-+--");
    // Pages 0 and 2 are active and the later one wins. Its title gets TopDepth 10, and the others
    // lose 1 for each place away from it. Page 0 stays active throughout, as a switch hides the
    // page of the title it leaves and no other.
    EXPECT_EQ(State(), "8+ 9 10*+ 9 8 ");
    EXPECT_EQ(titles[4]->Container, tabs);

    tabs->SelectTitle(titles[4], true);
    EXPECT_EQ(State(), "6+ 7 8 9 10*+ ");
    tabs->TopDepth = 20;
    tabs->SelectTitle(titles[4], true);
    // Selecting the title that is already selected changes nothing, so the new TopDepth has to
    // wait for the next switch.
    EXPECT_EQ(titles[4]->Depth, 10);

    titles[1]->Page = nullptr;
    tabs->SelectTitle(titles[1], true);
    EXPECT_EQ(State(), "19+ 20* 19 18 17 ");
    tabs->ShowDefaultPage();
    EXPECT_EQ(State(), "18+ 19 20*+ 19 18 ");
    // Only the switch to title 4 left a message: title 1 has no page to receive one, and the
    // default page is shown without one.
    EXPECT_THAT(log.Infos(), ElementsAre("4"));
}

TEST_F(TabPageTest, TitlesMayBeStrangersRedirectOrGo) {
    Build("---");
    EXPECT_FALSE(tabs->SelectedTitle);
    tabs->SelectTitle(SceneObject::Create("Stranger")->AddComponent<Title>(), true);
    // A stranger has no place among the titles and counts as standing just before the first, so
    // the depths fall from 10 - 1 = 9.
    EXPECT_EQ(State(), "9 8 7 ");

    titles[0]->WhenSelected = [&] { tabs->SelectTitle(titles[2], true); };
    tabs->SelectTitle(titles[0], true);
    // The inner call wins. The outer one must give up once the selection has changed under it, or
    // the log would also name title 0.
    EXPECT_EQ(State(), "8 9 10*+ ");
    EXPECT_THAT(log.Infos(), ElementsAre("2"));

    // This title is the selected one, so the next switch has to cope with a previous selection
    // that is gone.
    Host::DestroyImmediate(titles.back());
    titles.pop_back();
    tabs->SelectTitle(titles[1], false);
    EXPECT_EQ(State(), "9 10*+ ");
}

class TriggerTest : public Support::EngineTest {
protected:
    TriggerTest() {
        longPress->onLongPress += [this] { events += 'L'; };
        doubleClick->onDoubleClick += [this] { events += 'D'; };
        Wait(1);
    }

    void Wait(float seconds) { RunFrames(2, seconds / 2); }

    /// Gives the events that the press raised.
    std::string Press(float seconds = 0) {
        Pointer::Press();
        Wait(seconds);
        Pointer::Release();
        return std::exchange(events, "");
    }

    Ref<EmptyGraphic> area = SceneObject::Create("Button")->AddComponent<EmptyGraphic>();
    Ref<LongPressEventTrigger> longPress = area->Owner()->AddComponent<LongPressEventTrigger>();
    Ref<DoubleClickEventTrigger> doubleClick = area->Owner()->AddComponent<DoubleClickEventTrigger>();
    std::string events;
};

TEST_F(TriggerTest, ALongPressFiresOnceWhileHeldOnAGraphicThatDrawsNothing) {
    std::vector<Host::Vector2> vertices(4, Host::Vector2(0));
    area->OnPopulateMesh(vertices);
    EXPECT_THAT(vertices, IsEmpty());

    EXPECT_EQ(Press(0.15f), "");
    Wait(1);
    EXPECT_EQ(Press(0.5f), "L");

    Pointer::Press();
    Pointer::MoveTo({500, 0});
    Wait(1);
    Pointer::Release();
    Pointer::MoveTo({0, 0});
    EXPECT_EQ(events, "") << "the pointer left";

    Pointer::Press();
    area->Owner()->SetActive(false);
    Pointer::Release();
    area->Owner()->SetActive(true);
    Wait(1);
    EXPECT_EQ(events, "") << "the release came while it was hidden";

    longPress->duration = 0.25f;
    // A hold of just the duration is not enough. With BothClick a shorter press raises the event
    // too, and one past the duration raises it twice.
    EXPECT_EQ(Press(0.25f), "");
    longPress->BothClick = true;
    EXPECT_EQ(Press(0.15f), "L");
    EXPECT_EQ(Press(0.3f), "LL");
}

TEST_F(TriggerTest, ADoubleClickCountsFromTheFirstClickOfItsPair) {
    // The pointer goes down right after the last release, so the seconds given to Press are the
    // time between two clicks. With clicks at 0, 0.15, 0.21 and 0.27, the second is too late and
    // begins a pair that the third completes. The fourth begins anew, although it is only 0.06
    // behind the third.
    EXPECT_EQ(Press(), "");
    EXPECT_EQ(Press(0.15f), "") << "too late, so it begins a new pair";
    EXPECT_EQ(Press(0.06f), "D");
    EXPECT_TRUE(doubleClick->doubleClickTriggered);
    EXPECT_EQ(Press(0.06f), "");
    EXPECT_FALSE(doubleClick->doubleClickTriggered);

    EXPECT_EQ(Press(0.3f), "L");
    EXPECT_EQ(Press(0.01f), "") << "a long press is no first click";
}

class SpriteAnimationTest : public Support::EngineTest {
protected:
    template <class Animation>
    Ref<Animation> Add() {
        return node->AddComponent<Animation>([](SpriteAnimation& made) {
            for (const char* name : {"c", "B", "D", "a"}) {
                made.SpriteFrames.push_back(Host::CreateAsset<Host::Sprite>(name, Host::Vector2(16, 9)));
            }
            // The order becomes a B c D, so case is ignored. The strings expected from Watch build
            // on it.
            made.Sort();
            made.AutoPlay = true;
        });
    }

    std::string Watch(int frames, float seconds = 0.25f) {
        std::string names;
        while (frames-- > 0) {
            RunFrames(1, seconds);
            names += renderer->Sprite ? renderer->Sprite->Name() : "-";
        }
        return names;
    }

    Ref<SceneObject> node = SceneObject::Create("Node");
    Ref<Host::SpriteRenderer> renderer = node->AddComponent<Host::SpriteRenderer>();
};

TEST_F(SpriteAnimationTest, PlaysLoopsAndStopsInBothDirections) {
    const auto animation = Add<SpriteRendererAnimation>();
    // The first step already leads to the second sprite, so a is not seen. One frame of 0.15 is
    // too short for a step and two are enough, and the count then begins again at zero.
    EXPECT_EQ(Watch(9, 0.15f), "-BBccDDDD") << "the time beyond a frame is dropped";
    EXPECT_FALSE(animation->IsPlaying);
    animation->Play();
    EXPECT_EQ(Watch(2), "DD");
    animation->PlayReverse();
    // A frame of 9 seconds still moves on by no more than one sprite.
    EXPECT_EQ(Watch(6, 9), "DcBaaa");

    animation->Loop = true;
    animation->Rewind();
    // Rewind goes forwards again although the last run was in reverse, and Loop lets a follow D.
    EXPECT_EQ(Watch(5), "BcDaB");
    animation->PlayReverse();
    EXPECT_EQ(Watch(2), "aD");
    animation->Pause();
    EXPECT_EQ(Watch(1), "D");
    animation->Resume();
    EXPECT_EQ(Watch(1), "c");

    for (const int offset : {2, -6}) {
        animation->FrameOffset = offset;
        animation->Stop();
        EXPECT_EQ(Watch(1), "a");
        animation->Play();
        // The sprite shown is number (step + offset) modulo 4, with a as 0. Step 1 gives 3 for
        // offset 2, and for offset -6 as well, since -5 wraps to 3: D, then a B c. Stop shows a
        // whatever the offset.
        EXPECT_EQ(Watch(4), "DaBc");
    }

    animation->SpriteFrames.clear();
    // With no frames left to show, the renderer keeps its last sprite and nothing throws.
    animation->Rewind();
    EXPECT_EQ(Watch(1), "c");
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

TEST_F(SpriteAnimationTest, StartPicksAnOffsetAndAnImageMayTakeTheSpritesSize) {
    const auto image = node->AddComponent<Host::Image>();
    std::set<int> offsets;
    for (int i = 0; i < 100; ++i) {
        const auto animation = Add<CanvasSpriteAnimation>();
        // Set after the component was made and still heeded, because the offset is drawn at the
        // start, in the first frame. RandomFrameOffset itself is not among the results.
        animation->RandomFrameOffset = 3;
        animation->AutoPlay = false;
        RunFrames(1, 1);
        offsets.insert(animation->FrameOffset);
    }
    EXPECT_THAT(offsets, ElementsAre(0, 1, 2));
    EXPECT_FALSE(image->Sprite);

    const auto animation = Add<CanvasSpriteAnimation>();
    // Stop sets the sprite at once, without a frame. The rectangle keeps its size of 100 until
    // nativeSize is on.
    animation->Stop();
    EXPECT_EQ(image->Sprite->Name(), "a");
    EXPECT_EQ(image->RectTransform()->Size, Host::Vector2(100));
    animation->nativeSize = true;
    animation->Stop();
    EXPECT_EQ(image->RectTransform()->Size, Host::Vector2(16, 9));
}

class WorldComponentTest : public Support::EngineTest {
protected:
    static Ref<Host::Camera> AddCamera(const std::string& tag, Host::Vector3 position, float size) {
        const auto camera = SceneObject::Create(tag)->AddComponent<Host::Camera>();
        camera->Owner()->Tag = tag;
        camera->Owner()->LocalPosition = position;
        camera->Orthographic = true;
        camera->OrthographicSize = size;
        return camera;
    }

    Ref<SceneObject> node = SceneObject::Create("Node");
};

TEST_F(WorldComponentTest, ATrackerStaysOverItsTargetUntilThatIsDropped) {
    AddCamera("MainCamera", {0, 0, -10}, 5);
    AddCamera("UICamera", {960, 540, -100}, 540);
    const auto unit = SceneObject::Create("Unit");
    unit->LocalPosition = {1, 0, 3};
    const auto tracker = node->AddComponent<WorldPosTracker>();
    tracker->SetWorldTarget(unit, {0, 2.5f, 0});
    RunFrames();
    // OrthographicSize is half the height of the view, so 5 units cover 540 pixels and one unit is
    // 108. The point (1, 2.5) lands at 960 + 108 = 1068 and 540 + 270 = 810. The UI camera maps
    // one pixel to one unit.
    EXPECT_THAT(node->Position(), IsNear(1068, 810, 0));

    tracker->Clear();
    unit->LocalPosition.x = 2;
    RunFrames();
    EXPECT_THAT(node->Position(), IsNear(1068, 810, 0));
}

struct DragLogger : IDragActionHandler {
    void OnActionMouseDown(const Ref<SceneObject>& obj) override { Host::Log::Info("down " + obj->Name()); }
    void OnActionMouseUp(const Ref<SceneObject>& obj) override { Host::Log::Info("up " + obj->Name()); }
};

TEST_F(WorldComponentTest, ADraggedObjectSlidesUnderThePointerAtItsHeight) {
    // 100 pixels to a unit. The camera looks down at the object by 30 degrees, so a unit of z is half a unit of screen.
    const auto camera = AddCamera("MainCamera", {0, 6, 8.660254f}, 5.4f);
    camera->Owner()->LocalRotation = Host::Euler({30, 180, 0});
    node->LocalPosition = {0, 1, 0};
    node->AddComponent<Host::Collider>();
    node->AddComponent<DragWithConstantY>()->handler = std::make_shared<DragLogger>();

    Pointer::MoveTo({980, 550});
    Pointer::Press();
    // The object was grabbed 20 and 10 pixels off its centre and keeps that offset, so it follows
    // the movement of 100 pixels each way. Right is -x for the turned camera, hence x = -1. One
    // unit up the screen is two units away from the camera, hence z = -2.
    Pointer::MoveTo({1080, 650});
    Pointer::Release();
    Pointer::MoveTo({0, 0});
    EXPECT_THAT(node->Position(), IsNear(-1, 1, -2));
    EXPECT_THAT(log.Infos(), ElementsAre("down Node", "up Node"));

    // At the object's own height and looking level, the camera sees the plane of the drag edge on,
    // so moving the pointer up leads to no other point on it.
    camera->Owner()->LocalPosition = {-1, 1, -10};
    camera->Owner()->LocalRotation = Host::NoRotation;
    Pointer::MoveTo({960, 540});
    Pointer::Press();
    Pointer::MoveTo({1060, 640});
    EXPECT_THAT(node->Position(), IsNear(0, 1, -2)) << "a level camera moves it only sideways";
}

TEST_F(WorldComponentTest, ATrailIsClearedWhenItsObjectIsHidden) {
    const auto trail = node->AddComponent<Host::TrailRenderer>();
    node->AddComponent<TrailClearWhenDisabled>();
    // Two frames at rest leave a single point, and the move adds the second. Hiding the object
    // then clears both at once, with no frame in between.
    RunFrames(2);
    node->LocalPosition.x = 1;
    RunFrames();
    EXPECT_THAT(trail->Points(), ElementsAre(IsNear(0, 0, 0), IsNear(1, 0, 0)));
    node->SetActive(false);
    EXPECT_THAT(trail->Points(), IsEmpty());
}

}  // namespace
}  // namespace QuorCommon
