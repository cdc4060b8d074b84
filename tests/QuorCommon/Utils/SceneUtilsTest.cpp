/*
 * Exercises the helpers for scene objects, angles and steps, immediate-mode GUI and debug lines on
 * a headless engine. The tests share one fixture with a screen of fixed size and a node to build
 * under. GUI code has to run inside a component's OnGUI, so those tests hand a function to a
 * script, queue the input, run frames and then read back what was drawn. Objects destroyed in the
 * default way also need a frame before they are gone.
 */
#include "Host/Engine/Canvas/Graphic.h"
#include "Host/Engine/Device.h"
#include "Host/Engine/Gui/Gui.h"
#include "Host/Engine/Layers.h"
#include "Host/Engine/Rendering/Camera.h"
#include "Host/Engine/Rendering/DebugDraw.h"
#include "Host/Engine/Rendering/Renderer.h"
#include "Host/Engine/Scene.h"
#include "Host/System/Errors.h"
#include "QuorCommon/Utils/DebugUtils.h"
#include "QuorCommon/Utils/EngineUtils.h"
#include "QuorCommon/Utils/GUIHelper.h"
#include "QuorCommon/Utils/GizmosUtils.h"
#include "QuorCommon/Utils/TransfUtils.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace QuorCommon {
namespace {

using Host::Color;
using Host::DebugLine;
using Host::Gui;
using Host::Rect;
using Host::Vector3;
using Support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color Red{1, 0, 0, 1};

// Records whether the engine has woken it and lets a test supply the body of OnGUI as a function.
struct Script : Host::Component {
    bool IsAwake = false;
    // The empty lambda matters: calling an empty std::function throws, and OnGUI calls Draw
    // without a check.
    std::function<void()> Draw = [] {};

    void Awake() override { IsAwake = true; }
    void OnGUI() override { Draw(); }
};

// Width and height differ, so a helper that mixes up the two axes gives a wrong number in the
// tests below.
class SceneUtilsTest : public Support::EngineTest {
protected:
    SceneUtilsTest() {
        Host::Device::Current().ScreenWidth = 1000;
        Host::Device::Current().ScreenHeight = 500;
    }

    // This initialiser runs after the base class is constructed and before the body of the
    // fixture's constructor.
    Ref<SceneObject> node = SceneObject::Create("Node");
};

using EngineUtilsTest = SceneUtilsTest;
using TransfUtilsTest = SceneUtilsTest;
using GUIHelperTest = SceneUtilsTest;
using DebugDrawingTest = SceneUtilsTest;

TEST_F(EngineUtilsTest, ACopyWakesOnTheParkingNodeWhateverItsOwnAndItsParentsState) {
    const auto original = SceneObject::CreateTemplate("Item");
    original->AddComponent<Script>();
    original->LocalPosition = {1, 2, 3};
    // An inactive parent would keep a copy made directly under it from waking, which is the case
    // the helper has to get round.
    node->SetActive(false);
    for (const bool isActive : {true, false}) {
        original->SetActive(isActive);
        Vector3 seenAt(0);
        // The callback sees the copy while it is still on the parking node and already awake, even
        // when the original is inactive. Only afterwards does the copy move to its real parent and
        // take over the original's active flag.
        const auto copy = EngineUtils::InstantiateEnsureInit(original, node, [&](const Ref<SceneObject>& made) {
            EXPECT_TRUE(made->GetComponent<Script>()->IsAwake);
            seenAt = made->Position();
        });
        // The parking node lies 1000 to the left, so the local x of 1 is seen as 1 - 1000 = -999.
        EXPECT_THAT(seenAt, IsNear(-999, 2, 3));
        EXPECT_THAT(copy->Position(), IsNear(1, 2, 3));
        EXPECT_EQ(copy->Parent(), node);
        EXPECT_EQ(copy->ActiveSelf(), isActive);
    }
    engine->CurrentScene().Unload();
    // The parking node has to outlive the scene it was made in, so that later copies can still use
    // it.
    EXPECT_TRUE(SceneObject::Find("[TempNode]"));
}

TEST_F(EngineUtilsTest, ChildrenAreShownDetachedAndDestroyed) {
    const auto first = SceneObject::Create("First", node);
    const auto second = SceneObject::Create("Second", node);
    // The entry at the index is shown and the others are hidden. Null entries are passed over.
    EXPECT_EQ(EngineUtils::ShowIndex({first, nullptr, second}, 2), second);
    EXPECT_FALSE(first->ActiveSelf());
    // A bad index is refused before anything changes, so second is still active afterwards.
    EXPECT_THROW(EngineUtils::ShowIndex({second}, 1), Host::RangeError);
    EXPECT_TRUE(second->ActiveSelf());
    // An index that points at a null entry is valid: the others are hidden and the result is null.
    EXPECT_FALSE(EngineUtils::ShowIndex({first, nullptr, second}, 1));
    EXPECT_FALSE(second->ActiveSelf());

    const auto script = first->AddComponent<Script>();
    EngineUtils::DetachAndDestroy(node->Children().front());
    EngineUtils::DestroyAll(node);
    // DetachAndDestroy takes first off the node at once, while DestroyAll leaves second in place
    // until the frame has run. Until then both objects can still be used.
    EXPECT_THAT(node->Children(), ElementsAre(second));
    EXPECT_THAT(first->Position(), IsNear(0, 0, 0));
    EXPECT_FALSE(EngineUtils::IsDestroyed(script));
    RunFrames();
    EXPECT_TRUE(EngineUtils::IsDestroyed(script));
    EXPECT_FALSE(second);

    SceneObject::Create("Third", node);
    SceneObject::Create("Fourth", node);
    // With true the children are gone on return, without a frame in between.
    EngineUtils::DestroyAll(node, true);
    EXPECT_THAT(node->Children(), IsEmpty());
}

TEST_F(EngineUtilsTest, SetsLayersMasksAndImages) {
    const auto grandchild = SceneObject::Create("Grandchild", SceneObject::Create("Child", node));
    Host::Layers::SetName(9, "Units");
    EngineUtils::SetLayerRecursively(node, "Units");
    EXPECT_THROW(EngineUtils::SetLayerRecursively(node, "Nowhere"), Host::ArgumentError);
    // The value 9 shows two things: the layer reached the grandchild, and the failed call for the
    // unknown name changed nothing.
    EXPECT_EQ(grandchild->Layer, 9);

    const auto camera = node->AddComponent<Host::Camera>();
    camera->CullingMask = 0b101;
    // The layer number is taken modulo 32. So -1 sets bit 31 and 34 clears bit 2, which turns
    // 0b101 into bits 31 and 0.
    EngineUtils::EnableCameraCullMask(camera, -1);
    EngineUtils::DisableCameraCullMask(camera, 34);
    EXPECT_EQ(camera->CullingMask, 0x8000'0001);

    const auto image = node->AddComponent<Host::Image>();
    EngineUtils::SetSpriteAndColor(image, nullptr);
    // Without a sprite the image becomes opaque black. With one it turns white, so that the sprite
    // shows in its own colours.
    EXPECT_EQ(image->Color, (Color{0, 0, 0, 1}));
    EngineUtils::SetSpriteAndColor(image, Host::CreateAsset<Host::Sprite>("Icon"));
    EXPECT_EQ(image->Color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(image->Sprite);

    // 250 of 1000 is 0.25 and 250 of 500 is 0.5. The depth of 9 is dropped.
    EXPECT_THAT(EngineUtils::ToScreenRatio({250, 250, 9}), IsNear(0.25f, 0.5f, 0));
}

TEST_F(EngineUtilsTest, ShadersOfActiveRenderersGiveWayToBuiltInOnes) {
    const auto builtIn = Host::Shader::AddBuiltIn("Lit");
    const auto material = [](const char* shader) {
        // Each material gets a shader object of its own, which equals the built-in one in name at
        // most. The comparisons below can therefore tell whether it was replaced.
        return Host::CreateAsset<Host::Material>("Material", Host::CreateAsset<Host::Shader>(shader));
    };
    const auto lit = material("Lit");
    const auto custom = material("Custom");
    // It must not share the lit material, or resetting the shown renderer would change it as well.
    const auto hidden = material("Lit");
    // The null entry checks that empty material slots are skipped.
    SceneObject::Create("Shown", node)->AddComponent<Host::Renderer>()->SharedMaterials = {custom, nullptr, lit};
    SceneObject::Create("Hidden", node)->AddComponent<Host::Renderer>()->SetMaterial(hidden);
    node->Children().back()->SetActive(false);

    EngineUtils::ResetShader(node);
    EXPECT_EQ(lit->Shader, builtIn);
    // No built-in shader has this name, so the material keeps the one it has.
    EXPECT_EQ(custom->Shader->Name(), "Custom");
    EXPECT_NE(hidden->Shader, builtIn);
    EngineUtils::ResetShader(hidden);
    EXPECT_EQ(hidden->Shader, builtIn);
}

TEST_F(TransfUtilsTest, StepsNeverPassTheirTarget) {
    using T = TransfUtils;
    // SmoothStep scales its step by the remaining distance over the last argument: from 20 to 0
    // that is 2 * 20 / 10 = 4, which gives 16. The scale has a floor of 0.01, so 1 / 1000 still
    // moves by 0.02. Offsets lie above -180 and go up to 180. Degree steps take the short way and
    // are not wrapped, hence 363 and -10. SimpleDistance adds the differences per axis: 1 + 4 + 3
    // = 8.
    const std::pair<float, float> cases[] = {
        {T::LinearStep(0, 10, 3), 3},
        {T::LinearStep(9, 10, 3), 10},
        {T::LinearStep(10, 0, 3), 7},
        {T::SmoothStep(20, 0, 2, 10), 16},
        {T::SmoothStep(0, 1, 2, 1000), 0.02f},
        {T::SmoothStep(5, 5, 2, 0), 5},
        {T::AngleOffset(350, 10), 20},
        {T::AngleOffset(10, 350), -20},
        {T::AngleOffset(0, 540), 180},
        {T::AngleOffset(0, -180), 180},
        {T::AngleDistance(10, 350), 20},
        {T::DegreesStep(358, 10, 5), 363},
        {T::DegreesStep(10, 350, 50), -10},
        {T::DegreesStepRatio(350, 10, 0.75f), 365},
        {T::DegreesStepSmoothly(10, 350, 2, 10), 6},
        {T::SimpleDistance({1, -2, 3}, {2, 2, 0}), 8},
    };
    for (int row = 0; const auto& [actual, expected] : cases) {
        EXPECT_FLOAT_EQ(actual, expected) << "row " << row;
        ++row;
    }
    // The distance is 5, so a step of 2.5 covers half of each axis.
    EXPECT_THAT(T::Step({0, 0, 0}, {3, 0, 4}, 2.5f), IsNear(1.5f, 0, 2));
    EXPECT_THAT(T::Step({0, 0, 0}, {3, 0, 4}, 6), IsNear(3, 0, 4));
    // With equal points there is no direction to normalise. The result must be the point itself,
    // not NaN.
    EXPECT_THAT(T::Step({1, 1, 1}, {1, 1, 1}, 0), IsNear(1, 1, 1));
    EXPECT_THAT(T::StepSmoothly({0, 0, 0}, {0, 20, 0}, 2, 10), IsNear(0, 4, 0));
    // For vectors the floor of the scale is 0.1: 1 / 100 is raised to it, and the step becomes 2 *
    // 0.1 = 0.2.
    EXPECT_THAT(T::StepSmoothly({0, 0, 0}, {0, 1, 0}, 2, 100), IsNear(0, 0.2f, 0));
}

TEST_F(TransfUtilsTest, BakedRotationsRoundToWholeDegrees) {
    TransfUtils::BakeQuaterX();
    // This has to come before everything is baked, since from then on 30.4 would be rounded for y
    // too.
    EXPECT_NEAR(TransfUtils::DirToAngle(TransfUtils::AngleToDir(30.4f)), 30.4, 0.001) << "y is not baked";
    TransfUtils::BakeAllQuaterion();
    // Degrees are rounded first, with halves going to the even number, and then wrapped: 359.6
    // becomes 360 and so 0, and -90.2 becomes -90 and so 270. NaN has no place in a table and
    // falls back to 0.
    for (auto [degrees, whole] : {std::pair{725.0f, 5}, {359.6f, 0}, {2.5f, 2}, {3.5f, 4}, {-90.2f, 270}, {NAN, 0}}) {
        EXPECT_THAT(Host::EulerAngles(TransfUtils::ToQuaterY(degrees, true)), IsNear(0, whole, 0)) << degrees;
    }
    EXPECT_THAT(Host::EulerAngles(TransfUtils::ToQuaterX(10.4f, true)), IsNear(10, 0, 0));
    EXPECT_THAT(Host::EulerAngles(TransfUtils::ToQuaterZ(10.4f, true)), IsNear(0, 0, 10));
    // With false the exact angle is used, even though the table exists.
    EXPECT_THAT(Host::EulerAngles(TransfUtils::ToQuaterZ(10.4f, false)), IsNear(0, 0, 10.4f));
    EXPECT_THAT(TransfUtils::AngleToDir(90), IsNear(1, 0, 0));
}

TEST_F(TransfUtilsTest, ProjectsAimsAndArcs) {
    const auto project = [](Vector3 normal) {
        return Vector3(TransfUtils::CreateOthoProjectionMatrix(normal) * glm::vec4(3, 1, 5, 1));
    };
    // The normal is normalised first. Along (1, 1, 0) the point (3, 1, 5) loses (2, 2, 0), which
    // leaves (1, -1, 5). A zero normal leaves points as they are.
    EXPECT_THAT(project({2, 2, 0}), IsNear(1, -1, 5));
    EXPECT_THAT(project({0, 0, 0}), IsNear(3, 1, 5));

    // This must run before the node is tagged, while there is no main camera.
    EXPECT_THROW(TransfUtils::GetCurWorldScreenAngle({1, 0, 0}), Host::InvalidOperationError);
    node->Tag = "MainCamera";
    const auto camera = node->AddComponent<Host::Camera>();
    camera->Orthographic = true;
    camera->OrthographicSize = 250;
    TransfUtils::LookAtDirection(node, {5, 0, 0});
    // A zero direction has no angle, so this call must leave the rotation of the line above as it
    // is.
    TransfUtils::LookAtDirection(node, {0, 0, 0});
    EXPECT_NEAR(TransfUtils::GetCurWorldScreenAngle({1, 0, 1}), -45, 0.01);

    // The height is a share of the length: 0.5 * 10 puts the middle control point at (5, 5), and
    // the curve passes halfway below it, at 2.5. Positions go on beyond the ends, as t = 2 shows.
    const TransfUtils::QuadraticBezierCurve arc({0, 0, 0}, {10, 0, 0}, 0.5f);
    EXPECT_THAT(arc.EvaluatePos(0.5f), IsNear(5, 2.5f, 0));
    EXPECT_THAT(arc.EvaluatePos(2), IsNear(20, -20, 0));
    // The angle runs evenly from -45 to 45 and is not the exact slope: -45 + 90 * 0.25 = -22.5.
    // Unlike positions it is held at the ends, so t = 3 gives 45.
    EXPECT_NEAR(arc.EvaluateAngle(0.25f), -22.5, 0.001);
    EXPECT_NEAR(arc.EvaluateAngle(3), 45, 0.001);
    EXPECT_EQ(TransfUtils::QuadraticBezierCurve({1, 1, 1}, {1, 1, 1}, 1).EvaluateAngle(1), 0);
}

TEST_F(GUIHelperTest, RectanglesAreFractionsOfTheScreen) {
    EXPECT_EQ(GUIHelper::RatioRect(0.5f, 0.25f, 0.125f, 1), (Rect{500, 125, 125, 500}));
    // Index 5 in three columns is column 2 of row 1. Cells are 5 pixels apart, so x is 2 * (100 +
    // 5) = 210 and y is 50 + 5 = 55.
    EXPECT_EQ(GUIHelper::LayoutIndexRect(5, 3, 0.1f, 0.1f, 0, 0), (Rect{210, 55, 100, 50}));
    // Sizes and margins are cut to whole pixels before they are added: 10.9 becomes 10 and 1.9
    // becomes 1, so x is 1 + 10 + 5 = 16.
    EXPECT_EQ(GUIHelper::LayoutIndexRect(1, 2, 0.0109f, 0.0219f, 0.0019f, 0.0059f), (Rect{16, 2, 10, 10}));
    EXPECT_THROW(GUIHelper::LayoutIndexRect(1, 0, 1, 1, 0, 0), Host::ArgumentError);
    EXPECT_THROW(GUIHelper::MakeTex(-1, 1, Red), Host::ArgumentError);
}

TEST_F(GUIHelperTest, DrawsShadowedTextsAndColouredButtons) {
    int clicks = 0;
    node->AddComponent<Script>()->Draw = [&] {
        GUIHelper::DrawButton("Go", [&] { ++clicks; }, Red, 80, 30);
        GUIHelper::DrawButton("Idle", {}, Red);
        GUIHelper::PrintShadowedText("Hi", {10, 20, 30, 40});
    };
    Gui::Click({79, 29});
    // This click misses the first button by a pixel and lands on the second, whose empty action
    // must be tolerated.
    Gui::Click({79, 31});
    RunFrames(3);
    EXPECT_EQ(clicks, 1);

    const auto& drawn = Gui::Drawn();
    // Three frames ran, but the list holds the four items of one: two buttons, the shadow and the
    // text.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].BackgroundColor, Red);
    EXPECT_EQ(drawn[1].Area, (Rect{0, 30, 1000, Gui::LineHeight}));
    // The shadow is the same text in black, moved by 1.5 and drawn first so that the white text
    // covers it.
    EXPECT_EQ(drawn[2].Area, (Rect{11.5f, 21.5f, 30, 40}));
    EXPECT_EQ(drawn[2].Color, Color::Black);
    EXPECT_EQ(drawn[3].Area, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(drawn[3].Color, Color::White);
    // The red background of the buttons must not leak into what is drawn after them.
    EXPECT_EQ(drawn[3].BackgroundColor, Color::White);
    EXPECT_EQ(drawn[3].Style.FontSize, 16);
}

TEST_F(GUIHelperTest, AScrollTextWidensTheBarOnlyForItself) {
    // This is a copy, so it keeps the old styles whatever the helper does to the skin meanwhile.
    const Host::GuiSkin before = Gui::Skin();
    Host::Vector2 scroll(0);
    node->AddComponent<Script>()->Draw = [&] { GUIHelper::PrintScrollText("Log", {100, 50, 400, 300}, scroll); };
    Gui::Drag({200, 200}, {200, 170});
    RunFrames(2);
    // Dragging up by 30 scrolls down by 30, as the content follows the pointer.
    EXPECT_EQ(scroll.y, 30);
    EXPECT_EQ(Gui::Drawn().at(0).Style.Alignment, Host::TextAnchor::UpperLeft);
    // The bar is 50 wide and sits inside the right edge: 100 + 400 - 50 = 450.
    EXPECT_EQ(Gui::Drawn().at(1).Area, (Rect{450, 50, 50, 300}));
    EXPECT_EQ(Gui::Drawn().at(1).ThumbStyle.FixedWidth, 50);
    EXPECT_EQ(Gui::Skin().VerticalScrollbar, before.VerticalScrollbar);
    EXPECT_EQ(Gui::Skin().VerticalScrollbarThumb, before.VerticalScrollbarThumb);

    // The texture was made during the frames above. Its width of 1000 on a screen that is now 10
    // wide shows that it is kept and not made again.
    Host::Device::Current().ScreenWidth = 10;
    const auto black = GUIHelper::FullScreenBlackTex();
    EXPECT_EQ(black->Width, 1000);
    EXPECT_EQ(black->Fill, Color::Black);
    EXPECT_EQ(Gui::Find("Log").value().Style,
              (Host::GuiStyle{"box", Host::TextAnchor::MiddleLeft, 23, true, 0, 0, black}));
}

TEST_F(DebugDrawingTest, ABoxRunsClockwiseFromItsTopLeft) {
    // The first argument is the centre and y points up, so the box spans 8 to 12 and 19 to 21.
    GizmosUtils::DrawBox({10, 20}, {4, 2});
    EXPECT_THAT(
        Host::DebugDraw::Drawn(),
        ElementsAre(DebugLine{{8, 21, 0}, {12, 21, 0}, Color::White}, DebugLine{{12, 21, 0}, {12, 19, 0}, Color::White},
                    DebugLine{{12, 19, 0}, {8, 19, 0}, Color::White}, DebugLine{{8, 19, 0}, {8, 21, 0}, Color::White}));
}

TEST_F(DebugDrawingTest, AnArrowHasFourBarbsInItsColour) {
    const auto expectArrow = [&](Color shaft, Color head) {
        // Barbs of length 2 at 60 degrees reach back by 2 * cos 60 = 1, from x = 5 to 4, and
        // sideways by 2 * sin 60 = 1.732. Two of them spread along y and two along z.
        const auto barb = [&](float y, float z) { return testing::FieldsAre(IsNear(5, 1, 0), IsNear(4, y, z), head); };
        EXPECT_THAT(Host::DebugDraw::Drawn(), ElementsAre(DebugLine{{0, 1, 0}, {5, 1, 0}, shaft}, barb(2.732f, 0),
                                                          barb(-0.732f, 0), barb(1, 1.732f), barb(1, -1.732f)));
        // A frame clears the drawn lines, so that the next arrow is compared alone.
        RunFrames();
    };
    GizmosUtils::DrawArrow({0, 1, 0}, {5, 0, 0}, Red, 2, 60);
    expectArrow(Color::White, Red);
    DebugUtils::DrawArrow({0, 1, 0}, {5, 0, 0}, Color::Black, 2, 60);
    expectArrow(Color::White, Color::Black);
    // Without a colour the arrow takes the current gizmo colour, which is still the Red left by
    // the first call.
    GizmosUtils::DrawArrow({0, 1, 0}, {5, 0, 0}, 2, 60);
    expectArrow(Red, Red);
}

}  // namespace
}  // namespace QuorCommon
