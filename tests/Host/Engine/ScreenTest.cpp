/*
 * Checks rotations, curves, camera projection, pointer input and the immediate-mode interface by
 * their visible results. The components at the top log a line, end their own object or fail the
 * test when an event reaches them, and the tests compare the outcome with the strokes made. Stroke
 * plays a whole gesture from press to release at once, whereas the Gui gestures are queued first
 * and take effect as frames run. The screen's centre is (960, 540), which the camera and collider
 * tests count from.
 */
#include "Host/Engine/AnimationCurve.h"
#include "Host/Engine/Canvas/Graphic.h"
#include "Host/Engine/Gui/Gui.h"
#include "Host/Engine/Input/Collider.h"
#include "Host/Engine/Input/Pointer.h"
#include "Host/Engine/Input/PointerHandlers.h"
#include "Host/Engine/Rendering/Camera.h"
#include "Host/Engine/SceneObject.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Host {
namespace {

using Support::IsNear;
using testing::ElementsAre;

TEST(MathsTest, AnglesTurnAboutZThenXThenY) {
    // Z turns (1, 2, 3) into (-2, 1, 3), X turns that into (-2, -3, 1), and Y ends at (1, -3, 2).
    EXPECT_THAT(Euler({90, 90, 90}) * Vector3(1, 2, 3), IsNear(1, -3, 2));
    EXPECT_THAT(EulerAngles(Euler({-30, 400, 200})), IsNear(330, 40, 200));
    // At 90 degrees about X, the Y and Z angles turn about the same axis, so only their
    // difference, 50 - 20 = 30, can be read back, and Y gets it.
    EXPECT_THAT(EulerAngles(Euler({90, 50, 20})), IsNear(90, 30, 0));
    // The vector is 7 long, as 4 + 9 + 36 = 49, so turning (0, 0, 7) towards it gives the vector
    // itself.
    EXPECT_THAT(LookRotation({-2, 3, 6}) * Vector3(0, 0, 7), IsNear(-2, 3, 6));
}

TEST(MathsTest, ACurveFollowsItsTangentsAndHoldsAtItsEnds) {
    // The keys of t * t, which a cubic spline gives exactly.
    const AnimationCurve square({{3, 9, 6, 6}, {0, 0, 0, 0}, {1, 1, 2, 2}});
    for (auto [time, value] : {std::pair{-1.0f, 0.0f}, {0.25f, 0.0625f}, {1, 1}, {2.5f, 6.25f}, {4, 9}}) {
        EXPECT_FLOAT_EQ(square.Evaluate(time), value) << time;
    }
    // Keys without tangents are flat there: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(AnimationCurve({{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

struct Clickable : Component, IPointerClickHandler, IColliderPointerHandler {
    void OnPointerClick(const PointerEventData&) override { Log::Info(Name()); }
    // The object goes while its press is still being handled, so the drag and the release that
    // follow must find nobody to call.
    void OnMouseDown(const PointerEventData&) override { Host::DestroyImmediate(Owner()); }
    void OnMouseDrag(const PointerEventData&) override { ADD_FAILURE(); }
    void OnMouseUp(const PointerEventData&) override { ADD_FAILURE(); }
};

struct Draggable : Component, IDragHandler {
    void OnDrag(const PointerEventData&) override { Log::Info("drag"); }
};

struct Panel : Component {
    float Value = 1;

    void OnGUI() override {
        for (const char* label : {"First", "Second"}) {
            // Both buttons fill the same rectangle, so a click that reached more than one control
            // would log "Second" as well.
            if (Gui::Button({0, 0, 50, 50}, label, {})) {
                Log::Info(label);
            }
        }
        Value = Gui::HorizontalSlider({100, 0, 200, 50}, Value, 0, 4, {}, {});
    }
};

class ScreenTest : public Support::EngineTest {
protected:
    /// A perspective camera at the origin whose view is as high as twice its depth.
    static Ref<Camera> AddMainCamera() {
        const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->Owner()->Tag = Camera::MainTag;
        camera->FieldOfView = 90;
        return camera;
    }

    static void Stroke(Vector2 from, Vector2 to) {
        Pointer::MoveTo(from);
        Pointer::Press();
        Pointer::MoveTo(to);
        Pointer::Release();
    }
};

TEST_F(ScreenTest, APerspectiveCameraProjectsBothWays) {
    const auto camera = AddMainCamera();
    camera->Owner()->LocalPosition = {0, 1, 0};
    camera->Owner()->LocalRotation = Euler({0, 90, 0});
    // Turned to face +X, the camera sees the point 10 deep, 5 up and 1 to the left. Half the
    // height, 540 pixels, spans 10 units at that depth, so y is 540 + 270 and x is 960 - 54.
    EXPECT_THAT(camera->WorldToScreenPoint({10, 6, 1}), IsNear(906, 810, 10));
    EXPECT_THAT(camera->ScreenToWorldPoint({906, 810, 10}), IsNear(10, 6, 1));
}

TEST_F(ScreenTest, AClickGoesUpFromTheTopmostGraphic) {
    const auto add = [](const char* name, const Ref<SceneObject>& parent) {
        const auto object = SceneObject::Create(name, parent);
        object->AddComponent<Image>();
        return object->AddComponent<Clickable>();
    };
    const auto window = add("Window", {});
    const auto button = add("Button", window->Owner());
    button->Owner()->LocalPosition.x = 80;
    // With a scale of zero it covers nothing, so no stroke may count as a click on it.
    add("Shrunk", {})->Owner()->LocalScale = Vector3(0);

    Stroke({40, 0}, {45, 0});
    Stroke({20, 0}, {20, 0});
    // Pressed on the button but released on the window alone, this is a click on neither.
    Stroke({40, 0}, {20, 0});
    Stroke({500, 0}, {500, 0});
    button->SetEnabled(false);
    // The button's graphic is still hit, but its disabled handler is passed over and the click
    // goes up to the window.
    Stroke({120, 0}, {120, 0});
    window->Owner()->AddComponent<Draggable>();
    Stroke({120, 0}, {121, 0});
    EXPECT_THAT(log.Infos(), ElementsAre("Button", "Window", "Window", "drag"));
}

TEST_F(ScreenTest, APressHitsTheNearestColliderInFrontWhichMayGoAtOnce) {
    AddMainCamera();
    std::vector<Ref<SceneObject>> balls;
    // The view's middle ray misses the first ball, which is behind, and the second, which is 0.6
    // off the axis. It meets the third before the fourth.
    for (const Vector3 position : {Vector3(0, 0, -1), {0, 0.6f, 2}, {0, 0.4f, 5}, {0, 0, 9}}) {
        balls.push_back(SceneObject::Create("Ball")->AddComponent<Clickable>()->Owner());
        balls.back()->LocalPosition = position;
        balls.back()->AddComponent<Collider>();
    }
    Stroke({960, 540}, {0, 0});
    EXPECT_TRUE(balls[0] && balls[1] && balls[3]);
    EXPECT_FALSE(balls[2]);
}

TEST_F(ScreenTest, EachGestureReachesOneControlInAFrameOfItsOwn) {
    const auto panel = SceneObject::Create("Panel")->AddComponent<Panel>();
    Gui::Click({10, 10});
    Gui::Click({10, 10});
    Gui::Drag({10, 10}, {150, 10});
    // The slider runs from x = 100 to 300 for values 0 to 4, so 250 gives 150 / 200 * 4 = 3. The
    // drag before it began on a button and must not move the slider.
    Gui::Click({250, 10});
    Gui::Drag({250, 10}, {900, 300});
    RunFrames(4);
    EXPECT_THAT(log.Infos(), ElementsAre("First", "First"));
    EXPECT_EQ(panel->Value, 3);
    // The fifth gesture has its turn only now, and ends beyond the slider, so the value stops at
    // 4.
    RunFrames();
    EXPECT_EQ(Gui::Drawn().back().Value, 4);

    panel->SetEnabled(false);
    RunFrames();
    EXPECT_THAT(Gui::Drawn(), testing::IsEmpty());
}

}  // namespace
}  // namespace Host
