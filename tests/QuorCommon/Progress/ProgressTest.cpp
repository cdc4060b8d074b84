/*
 * Steps a ProgressiveUpdater through frames of fixed length and compares the exact list of
 * progress values that it reports. The later tests attach listeners, which turn that progress into
 * position, scale, rotation or alpha through curves, and check the values against hand-computed
 * ones. Listeners look for their partners on the same object, so the updater, and the
 * RectTransform where one is needed, must be added before them.
 */
#include "Host/Engine/Time.h"
#include "QuorCommon/Progress/ProgressListeners.h"
#include "QuorCommon/Progress/UpdateSceneObject.h"
#include "Support/Allocations.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace QuorCommon {
namespace {

using Host::AnimationCurve;
using Support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

// Lies outside the progress range of 0 to 1, so completions can go into the same list as the
// reports and their order can be checked.
constexpr float Completed = -1;

class ProgressTest : public Support::EngineTest {
protected:
    /// An updater of two seconds whose reports are kept.
    void AddUpdater(const std::function<void(ProgressiveUpdater&)>& configure = [](auto&) {}) {
        // The caller's configure comes last, so it can replace the two seconds set here, as the
        // test without a duration does.
        updater = node->AddComponent<ProgressiveUpdater>([&](ProgressiveUpdater& made) {
            made.Duration = 2;
            made.OnProgressUpdate += [this](float progress) { reports.push_back(progress); };
            configure(made);
        });
    }

    // Half a second of a two-second duration makes each frame a step of 0.25 at normal time scale.
    // The reports are emptied, so each call returns only what is new since the last.
    std::vector<float> ReportsAfter(int frames) {
        RunFrames(frames, 0.5f);
        return std::exchange(reports, {});
    }

    Ref<SceneObject> node = SceneObject::Create("Node");
    Ref<ProgressiveUpdater> updater;
    std::vector<float> reports;
};

TEST_F(ProgressTest, ReportsEachStepAndCompletesOnce) {
    AddUpdater();
    const auto complete = [&] { reports.push_back(Completed); };
    updater->OnComplete = complete;
    EXPECT_THAT(ReportsAfter(0), IsEmpty());
    EXPECT_THAT(ReportsAfter(2), ElementsAre(0, Completed)) << "the first frame reports";

    // A completion uses up OnComplete, so it has to be set again. The later run down to 0 does not
    // set it and ends without Completed.
    updater->OnComplete = complete;
    updater->SetTargetProgress(1);
    EXPECT_THAT(ReportsAfter(0), IsEmpty());
    EXPECT_THAT(ReportsAfter(6), ElementsAre(0.25f, 0.5f, 0.75f, 1, Completed));

    updater->SetProgress(0.4f);
    // Toggling does not go on from 0.4. It jumps to the end that was the target, reports 1 at once
    // and then runs to 0 in four frames; the fifth is silent.
    updater->Toggle();
    EXPECT_THAT(ReportsAfter(5), ElementsAre(0.4f, 1, 0.75f, 0.5f, 0.25f, 0));
    updater->Toggle();
    EXPECT_THAT(ReportsAfter(1), ElementsAre(0, 0.25f));

    // The function clears the very member it is called through, so the updater has to keep it
    // alive until it has returned.
    updater->IsPause = [&] {
        updater->IsPause = nullptr;
        return true;
    };
    EXPECT_THAT(ReportsAfter(2), ElementsAre(0.5f)) << "one frame is paused";

    Host::Time::SetTimeScale(0.5f);
    // The count must survive from frame to frame for the pause to end. The third frame then adds
    // 0.125, half the usual step, to 0.5.
    updater->IsPause = [frames = 2]() mutable { return frames-- > 0; };
    EXPECT_THAT(ReportsAfter(3), ElementsAre(0.625f));
}

TEST_F(ProgressTest, AnIdleUpdaterAllocatesNothing) {
    // Copying this function would copy a string of 100 characters and so allocate, which exposes
    // an updater that copies IsPause in each frame.
    AddUpdater([](auto& made) { made.IsPause = [bulk = std::string(100, ' ')] { return false; }; });
    RunFrames();
    EXPECT_EQ(Support::CountAllocations([&] { RunFrames(3); }), 0u);
}

TEST_F(ProgressTest, WithoutADurationItJumpsEvenWhenTimeStandsStill) {
    AddUpdater([](auto& made) { made.Duration = 0; });
    // Duration and time step are now both 0, so a step worked out as their quotient would not be a
    // number.
    Host::Time::SetTimeScale(0);
    updater->SetTargetProgress(1);
    EXPECT_THAT(ReportsAfter(2), ElementsAre(0, 1));
}

TEST_F(ProgressTest, FollowsItsObjectsLife) {
    AddUpdater([](auto& made) {
        made.InitProgressValue = 0.6f;
        made.TriggerOnEnable = made.ResetOnDisable = true;
    });
    EXPECT_THAT(ReportsAfter(1), ElementsAre(0.6f, 0, 0, 0.25f));
    const auto toggle = node->AddComponent<UpdateSceneObject>();
    toggle->ToggleActive();
    EXPECT_THAT(ReportsAfter(1), ElementsAre(0.6f));
    toggle->ToggleActive();
    EXPECT_THAT(ReportsAfter(1), ElementsAre(0, 0.25f));

    // Otherwise the destruction below would report the initial 0.6 once more. After the handler
    // has destroyed the node in the middle of a report, neither OnComplete nor another report may
    // follow.
    updater->ResetOnDisable = false;
    updater->OnComplete = [&] { reports.push_back(Completed); };
    updater->OnProgressUpdate += [&](float) { Host::DestroyImmediate(node); };
    updater->InitProgress(1);
    EXPECT_THAT(ReportsAfter(1), ElementsAre(1));
}

TEST_F(ProgressTest, ListenersOfACopyMapTheProgressThroughTheirCurves) {
    const auto original = SceneObject::CreateTemplate("Panel");
    const auto image = original->AddComponent<Host::Image>([](auto& made) { made.Color = {1, 0.5f, 0, 1}; });
    const auto icon = SceneObject::Create("Icon", original)->AddComponent<Host::Image>();
    original->AddComponent<ProgressiveUpdater>();
    original->AddComponent<UpdateTransform>([](UpdateTransform& made) {
        made.PositionBegin = {1, 0, 0};
        made.PositionEnd = {2, 4, -2};
        made.ScaleEnd = {3, 1, 1};
        made.PositionCurve = AnimationCurve::Linear(0, 3);
        made.ScaleCurve = AnimationCurve::Linear(0, 1);
    });
    original->AddComponent<UpdateRotation>([](UpdateRotation& made) {
        made.rotationEnd = {0, 180, 0};
        made.rotationCurve = AnimationCurve::Linear(0, 1);
    });
    original->AddComponent<UpdateGraphicAlpha>([&](UpdateGraphicAlpha& made) {
        made.Graphics = image;
        made.Curve = AnimationCurve::Linear(0.5f, 0);
    });
    original->AddComponent<UpdateGraphicListAlpha>([&](UpdateGraphicListAlpha& made) {
        made.Graphics = {nullptr, icon};
        made.Curve = AnimationCurve::Linear(0.5f, 1);
    });

    node->LocalRotation = Host::Euler({0, 30, 0});
    const auto panel = SceneObject::Instantiate(original, node);
    // The position curve gives 1.5 at 0.5, so x is 1 + 1 * 1.5 = 2.5. The alpha curves give 0.25
    // and 0.75, and the null entry in the list is skipped. Half of 180 degrees is 90 in world
    // space, whatever the parent's 30, and turns forward to (1, 0, 0).
    panel->GetComponent<ProgressiveUpdater>()->InitProgress(0.5f);
    EXPECT_THAT(panel->LocalPosition, IsNear(2.5f, 6, -3)) << "the curve overshoots";
    EXPECT_THAT(panel->LocalScale, IsNear(2, 1, 1));
    EXPECT_THAT(panel->Rotation() * Host::Vector3(0, 0, 1), IsNear(1, 0, 0));
    EXPECT_EQ(panel->GetComponent<Host::Image>()->Color, (Host::Color{1, 0.5f, 0, 0.25f}));
    EXPECT_EQ(panel->Children()[0]->GetComponent<Host::Image>()->Color.A, 0.75f);

    const auto turn = panel->GetComponent<UpdateRotation>();
    turn->SaveAsBeginRotation();
    // Without a local rotation the panel keeps its parent's 30 degrees, and that world value is
    // what gets saved as the end.
    panel->LocalRotation = Host::NoRotation;
    turn->SaveAsEndRotation();
    EXPECT_THAT(turn->rotationBegin, IsNear(0, 90, 0));
    EXPECT_THAT(turn->rotationEnd, IsNear(0, 30, 0));
}

TEST_F(ProgressTest, ARectangleIsSavedLoadedAndMovedFromItsAnchor) {
    const auto frame = SceneObject::Create("Frame");
    frame->AddComponent<Host::RectTransform>()->Size = {200, 100};
    node->SetParent(frame, Host::Keep::LocalPlacement);
    node->AddComponent<Host::RectTransform>()->Anchor = {1, 1};
    AddUpdater();
    const auto listener = node->AddComponent<UpdateRectTransform>();
    listener->PositionCurve = listener->ScaleCurve = AnimationCurve::Linear(0, 1);

    node->LocalPosition = {100, 50, 7};
    // The anchor is the corner at (100, 50) from the frame's centre, so the begin is (0, 0) and
    // the end (60 - 100, 30 - 50) = (-40, -20). Halfway is (-20, -10), or (80, 40) locally, and z
    // is left alone.
    listener->SaveAsBegin();
    node->LocalPosition = {60, 30, 7};
    node->LocalScale = {3, 3, 3};
    listener->SaveAsEndPosition();
    EXPECT_EQ(listener->PositionEnd, Host::Vector2(-40, -20));

    updater->InitProgress(0.5f);
    EXPECT_THAT(node->LocalPosition, IsNear(80, 40, 7));
    listener->LoadBeginPosition();
    EXPECT_THAT(node->LocalPosition, IsNear(100, 50, 7));
    listener->LoadEndPosition();
    EXPECT_THAT(node->LocalPosition, IsNear(60, 30, 7));
    EXPECT_THAT(node->LocalScale, IsNear(2, 2, 2));
}

TEST_F(ProgressTest, AListenerNeedsItsPartnersAndMayGoBeforeThem) {
    node->AddComponent<UpdateRotation>();
    AddUpdater();
    node->AddComponent<UpdateRectTransform>();
    EXPECT_THAT(log.Exceptions(), ElementsAre(testing::HasSubstr("Node has no ProgressiveUpdater"),
                                              testing::HasSubstr("Node has no RectTransform")));

    // The listener is gone after the frame while the updater lives on. Were it still subscribed,
    // the report of 1 could move the node.
    Host::Destroy(node->AddComponent<UpdateTransform>());
    RunFrames();
    node->LocalPosition = {1, 2, 3};
    updater->InitProgress(1);
    EXPECT_THAT(node->LocalPosition, IsNear(1, 2, 3));
}

}  // namespace
}  // namespace QuorCommon
