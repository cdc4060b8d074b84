/*
 * Works the debug console as a user would: it runs frames, clicks on elements found by their
 * label, types into the log window, and compares what was drawn and logged. The GUI is drawn anew
 * in a frame, so a change shows after the next one, and the helpers run frames for that reason.
 * Init has to come before GetInstance, and SetupConsole before anything that needs the menu. Typed
 * lines and preset buttons lead to the same registered commands.
 */
#include "QuorDebugconsole/DebugConsole.h"

#include "Host/Engine/Gui/Gui.h"
#include "Host/Engine/LogWindow/LogWindow.h"
#include "Host/Engine/Resources.h"
#include "Host/Engine/Scene.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Time.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorCommon/Timers/TimerManager.h"
#include "QuorDebugconsole/Panels/FpsDetector.h"
#include "QuorDebugconsole/Panels/Indicators.h"
#include "QuorDebugconsole/Panels/MainMenu.h"
#include "Support/EngineTest.h"

namespace QuorCommon {
namespace {

using Host::Gui;
using testing::ElementsAre;
using testing::IsEmpty;

void Say(std::string text) {
    // The brackets make spaces at either end of the text visible in the log.
    Host::Log::Info('<' + text + '>');
}

void Win() {
    Host::Log::Info("won");
}

void AddGold(std::int32_t amount) {
    Host::Log::Info(Host::Format("gold +{0}", amount));
}

/// The places are in pixels of the default screen, 1920 by 1080.
MATCHER_P4(IsAt, x, y, width, height, "") {
    // The expected places are rounded to two decimals, hence the tolerance.
    const auto near = [](float actual, double expected) { return std::abs(actual - expected) < 0.1; };
    // An element that was not found fails the match here, before it is dereferenced.
    return arg && near(arg->Area.X, x) && near(arg->Area.Y, y) && near(arg->Area.Width, width) &&
           near(arg->Area.Height, height);
}

class DebugConsoleTest : public Support::EngineTest {
protected:
    DebugConsoleTest() {
        DebugConsole::Init([](DebugConsole&) { Host::Log::Info("up"); },
                           [](DebugConsole&) { Host::Log::Info("down"); });
        console = DebugConsole::GetInstance();
    }

    void Click(std::string_view label) {
        RunFrames();
        // The frame before brings the label's place up to date, and value() throws if no such
        // label was drawn.
        Gui::Click(Gui::Find(label).value().Area.Center());
        RunFrames();
    }

    void OpenMenu() {
        console->SetupConsole();
        Click("Console");
        // Drops the lines of the setup, so that a test sees just its own.
        log.Clear();
    }

    std::vector<std::string> Buttons() {
        RunFrames();
        std::vector<std::string> labels;
        for (const auto& element : Gui::Drawn()) {
            if (element.Kind == Host::GuiKind::Button) {
                labels.push_back(element.Text);
            }
        }
        return labels;
    }

    static std::optional<Host::GuiElement> Slider() {
        const auto found = std::ranges::find(Gui::Drawn(), Host::GuiKind::Slider, &Host::GuiElement::Kind);
        return found != Gui::Drawn().end() ? std::optional(*found) : std::nullopt;
    }

    Ref<Host::LogWindow> Window() { return console->Owner()->GetComponentsInChildren<Host::LogWindow>(true).at(0); }

    Ref<DebugConsole> console;
};

TEST_F(DebugConsoleTest, ShowsOnlyBetweenSetupAndUninstall) {
    console->UninstallConsole();
    EXPECT_THAT(Buttons(), IsEmpty());
    console->SetupConsole();
    console->SetupConsole();
    engine->CurrentScene().Unload();
    EXPECT_THAT(Buttons(), ElementsAre("Console"));
    EXPECT_TRUE(SceneObject::Find("[DebugConsole]") && DebugConsole::HasSetup());

    // Taken before the uninstall, so that the reference can be seen to turn false once the window
    // is destroyed.
    const auto window = Window();
    console->UninstallConsole();
    RunFrames();
    EXPECT_THAT(Gui::Drawn(), IsEmpty());
    EXPECT_FALSE(window || DebugConsole::HasSetup());
    // The first UninstallConsole and the second SetupConsole left no line and called no callback.
    EXPECT_THAT(log.Infos(), ElementsAre("DebugConsole **Setup**", "up", "DebugConsole **Uninstall**", "down"));
}

TEST_F(DebugConsoleTest, ItsCallbacksKeepTheirState) {
    const auto count = [calls = 0](DebugConsole&) mutable { Host::Log::Warning(std::to_string(++calls)); };
    DebugConsole::Init(count, count);
    for (int round = 0; round < 2; ++round) {
        console->SetupConsole();
        console->UninstallConsole();
    }
    // Setup and uninstall have a copy of the counter each, which lives on between calls. One
    // shared counter would give 1 2 3 4, and a fresh copy for each call 1 1 1 1.
    EXPECT_THAT(log.Warnings(), ElementsAre("1", "1", "2", "2"));
}

TEST_F(DebugConsoleTest, NeedsInitAndItsMenuNeedsASetup) {
    console->AddComponentToMainMenu(std::make_shared<AssetSourceIndicator>());
    EXPECT_FALSE(console->GetMainMenu());
    EXPECT_THROW(console->CloseMainMenu(), Host::InvalidOperationError);
    EXPECT_THROW(console->AddPresetCommandStr("Win"), Host::InvalidOperationError);
    // The batch is taken whole or not at all: "Preset" wants a button, for which there is no menu
    // yet, and so "First", which stands before it, stays unknown too.
    EXPECT_THROW(console->RegisterCommands({{"First", Win}, {"Preset", Win, {"", true}}}), Host::InvalidOperationError);
    console->RegisterCommands({{"Plain", Win}});
    for (const char* command : {"First", "Preset", "Plain"}) {
        DebugConsole::ExecuteCommand(command);
    }
    EXPECT_EQ(log.All(), "Unknown command: First\nUnknown command: Preset\nwon\n");

    console->SetupConsole();
    DebugConsole::Init({});
    // A later Init may replace the callbacks but keeps the instance.
    EXPECT_EQ(DebugConsole::GetInstance(), console);
    Restart();
    EXPECT_FALSE(DebugConsole::HasSetup());
    EXPECT_THAT(DebugConsole::GetInstance, testing::ThrowsMessage<Host::Error>("Please call init before use"));
}

TEST_F(DebugConsoleTest, TheLogWindowComesFromTheBuildsTemplate) {
    const auto original = SceneObject::CreateTemplate("Window");
    original->AddComponent<Host::LogWindow>()->ClearCommandAfterExecution = false;
    // Has to be in place before SetupConsole, which makes the window from it.
    Host::Resources::Add("DebugConsole/LogWindow", original);
    console->SetupConsole();
    Window()->Type("Win\n");
    RunFrames();
    EXPECT_TRUE(Gui::Find("[Log] DebugConsole **Setup**") && Gui::Find("[Error] Unknown command: Win"));
    // The command is still in the input line, which shows that the template's
    // ClearCommandAfterExecution reached the window.
    EXPECT_TRUE(Gui::Find("> Win"));
}

TEST_F(DebugConsoleTest, AListStringCommandGetsAllItsWordsAsOneText) {
    OpenMenu();
    console->RegisterCommands({{"say", Say, {"", false, true}}, {"word", Say}});
    // For say, one space after the name is dropped and the rest is kept, with double spaces and
    // unpaired quotes, so "say " gives an empty text. For word, the quotes group "x y" into one
    // argument and are removed.
    Window()->Type("say hello  world \nsay \nsay a \"b\" \"c\nword \"x y\"\n");
    EXPECT_THAT(log.Infos(), ElementsAre("<hello  world >", "<>", "<a \"b\" \"c>", "<x y>"));
    EXPECT_THAT(log.Errors(), IsEmpty());

    // Without the space after it, say has no text at all, which is an error and not an empty text.
    Window()->Type("say\nword x y\n");
    EXPECT_THAT(log.Errors(), ElementsAre("Wrong arguments for say(text)", "Wrong arguments for word(text)"));
}

TEST_F(DebugConsoleTest, ATypedCommandRunsOrTheWindowShowsHowToCallIt) {
    DebugConsole::Init(
        [](DebugConsole& console) { console.RegisterCommands({{"AddGold", AddGold, {"Give the player gold"}}}); });
    console->SetupConsole();
    Window()->Type("AddGold 100\nAddGold lots\nAddGld 5\n");
    RunFrames();
    EXPECT_TRUE(Gui::Find("[Log] gold +100"));
    EXPECT_TRUE(Gui::Find("[Error] Wrong arguments for AddGold(integer): Give the player gold"));
    EXPECT_TRUE(Gui::Find("[Error] Unknown command: AddGld"));
    EXPECT_THAT(log.Infos(), ElementsAre("DebugConsole **Setup**", "gold +100"));
}

TEST_F(DebugConsoleTest, PresetButtonsRunTheirCommandsFromAGridOfFiveARow) {
    OpenMenu();
    console->RegisterCommands({{"Win", Win, {"Victory", true}}, {"Unnamed", Win, {"", true}}, {"say", Say, {"Say"}}});
    console->AddPresetCommandStr("say unlabelled");
    // The two empty labels belong to Unnamed and to the command added without a label; say is not
    // a preset and gets no button. In the loop below, std::nullopt makes the command itself the
    // label.
    EXPECT_THAT(Buttons(), ElementsAre("Console", "Command", "TimerScaler", "Victory", "", ""));
    for (int i = 3; i < 12; ++i) {
        console->AddPresetCommandStr("say " + std::to_string(i), std::nullopt);
    }
    Click("Victory");
    Click("say 11");
    EXPECT_THAT(log.Infos(), ElementsAre("won", "<11>"));
    EXPECT_THAT(Gui::Find("Victory"), IsAt(352, 71, 288, 75));
    // This is the twelfth preset, index 11, so row 2 and column 1 in rows of five. Steps of 293
    // across and 80 down from the first button give 352 + 293 = 645 and 71 + 2 * 80 = 231.
    EXPECT_THAT(Gui::Find("say 11"), IsAt(645, 231, 288, 75));
    EXPECT_EQ(Gui::Find("Victory")->Style.FontSize, 30);
}

TEST_F(DebugConsoleTest, TheMenuShowsOnePanelAtATime) {
    OpenMenu();
    console->AddPresetCommandStr("Win", "Victory");
    console->AddComponentToMainMenu(std::make_shared<AssetSourceIndicator>());
    Click("AssetSourceIndicator");
    EXPECT_THAT(Gui::Find("Console"), IsAt(19.2, 108, 144, 75.6));
    EXPECT_THAT(Gui::Find("AssetSourceIndicator"), IsAt(19.2, 399.6, 288, 75.6));
    EXPECT_THAT(Gui::Find("资源包"), IsAt(1728, 1034.06, 576, 68.36));
    EXPECT_FALSE(Gui::Find("Victory"));

    // A second click on the same button closes its panel and opens no other in its place.
    Click("AssetSourceIndicator");
    EXPECT_FALSE(Gui::Find("资源包") || Gui::Find("Victory"));
    Click("Console");
    EXPECT_THAT(Buttons(), ElementsAre("Console"));
    Click("Console");
    console->CloseMainMenu();
    EXPECT_THAT(Buttons(), ElementsAre("Console"));
}

TEST_F(DebugConsoleTest, TheSliderHoldsTheTimeScaleWhileItIsShown) {
    OpenMenu();
    Click("TimerScaler");
    // An assertion that stops the test, because the lines below dereference the slider.
    ASSERT_THAT(Slider(), IsAt(292.33, 910.13, 1509.85, 125.21));
    EXPECT_FLOAT_EQ(Slider()->Style.FixedHeight, 32.4f);
    EXPECT_FLOAT_EQ(Slider()->ThumbStyle.FixedHeight, 32.4f);
    Gui::Click(Slider()->Area.Center());
    RunFrames();
    // The panel writes its own value back when it is drawn, so the 9 gives way to the 1.5 at the
    // slider's middle.
    Host::Time::SetTimeScale(9);
    RunFrames();
    EXPECT_FLOAT_EQ(Host::Time::TimeScale(), 1.5f);

    Click("Command");
    Host::Time::SetTimeScale(9);
    RunFrames();
    EXPECT_EQ(Host::Time::TimeScale(), 9);
}

TEST_F(DebugConsoleTest, TheFrameRateIsMeasuredEveryHalfSecondOfScaledTime) {
    console->SetupConsole();
    // Seven frames make 0.4375 s, short of the half second, so there is no number yet. The eighth
    // reaches 0.5 s.
    RunFrames(7, 1.0f / 16);
    EXPECT_THAT(Gui::Find("FPS:  / 60"), IsAt(10.46, 1001.66, 960, 68.36));
    RunFrames(1, 1.0f / 16);
    EXPECT_TRUE(Gui::Find("FPS: 16.0 / 60"));

    Host::Time::SetTimeScale(0);
    // These frames add no scaled time, so no measurement falls due, but they are still counted.
    RunFrames(6, 1.0f / 8);
    EXPECT_TRUE(Gui::Find("FPS: 16.0 / 60"));
    Host::Time::SetTimeScale(2);
    // At double speed two frames of 1/8 s make the half second. The result is the mean of the
    // frames' rates, (16 + 7 * 8) / 8 = 9. The frame at 16 is the one that set off the previous
    // measurement, which counts towards the next.
    RunFrames(2, 1.0f / 8);
    EXPECT_TRUE(Gui::Find("FPS: 9.0 / 60")) << "one frame at 16 and seven at 8";

    const auto detector = console->GetConsoleComponent<FpsDetector>();
    // The bounds come from the measurements and not from single frames, or the minimum would be 8.
    EXPECT_EQ(std::pair(detector->MinFps(), detector->MaxFps()), std::pair(9.0f, 16.0f));
}

TEST_F(DebugConsoleTest, AMeasurementWithoutAFrameIsNotANumber) {
    OpenMenu();
    console->AddComponentToMainMenu(std::make_shared<FpsDetector>());  // The menu's panels get no updates.
    Click("FpsDetector");
    // A whole second makes the measurement fall due with no frame counted, and 0 / 0 gives NaN.
    RunFrames(1, 1);
    EXPECT_TRUE(Gui::Find("FPS: NaN / 60"));
}

TEST_F(DebugConsoleTest, ACommandMayChangeTheConsoleWhileItIsDrawn) {
    // The + turns the lambda into a plain function pointer, like the other commands here.
    const auto addMany = +[] {
        // Enough additions to make a growing list move its elements while the menu is still going
        // through them.
        for (int i = 0; i < 50; ++i) {
            DebugConsole::GetInstance()->AddPresetCommandStr("Reinstall", "Again");
            DebugConsole::GetInstance()->AddConsoleComponent(std::make_shared<FpsDetector>());
        }
    };
    const auto reinstall = +[] {
        DebugConsole::GetInstance()->UninstallConsole();
        DebugConsole::GetInstance()->SetupConsole();
    };
    OpenMenu();
    console->RegisterCommands({{"AddMany", addMany, {"More", true}}, {"Reinstall", reinstall, {"Reinstall", true}}});
    Click("More");
    // Console, Command, TimerScaler, More and Reinstall, and the 50 new buttons.
    EXPECT_EQ(Buttons().size(), 55u);

    Click("Reinstall");
    EXPECT_THAT(Buttons(), ElementsAre("Console"));
    EXPECT_EQ(TimerManager::Instance()->GetCurrentList().size(), 1u) << "the old panels' timers have gone with them";
    // The first line removes the window that still holds the second, so just one of them runs.
    // With the click before, that makes two "up" lines.
    Window()->Type("Reinstall\nReinstall\n");
    RunFrames(1, 1);
    EXPECT_EQ(std::ranges::count(log.Infos(), "up"), 2);
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

}  // namespace
}  // namespace QuorCommon
