/*
 * Covers the two halves of the log window: the registry that parses and runs command lines, and
 * the window that lists log lines and passes typed commands on. The registry tests send a line
 * through Execute and compare the whole log that results. The window tests log or type something,
 * run a frame, and read the labels that were drawn. Hooks set on the window record the lines and
 * commands that it hands over.
 */
#include "Host/Engine/LogWindow/LogWindow.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Host/Engine/Gui/Gui.h"
#include "Host/Engine/LogWindow/CommandRegistry.h"
#include "Host/Engine/SceneObject.h"
#include "Host/System/Errors.h"
#include "Support/EngineTest.h"

namespace Host {
namespace {

using testing::ElementsAre;

class CommandRegistryTest : public Support::EngineTest {
protected:
    CommandRegistryTest() {
        CommandRegistry::AddCommand("give", "", +[](std::int32_t) { FAIL() << "replaced by the next"; });
        // The same parameter list as above replaces that command, while the different list below
        // adds a second form of "give".
        CommandRegistry::AddCommand("give", "Gold", +[](std::int32_t gold) { Log::Info(Format("{0} gold", gold)); });
        CommandRegistry::AddCommand(
            "give", "", +[](const std::string& item, float weight, bool isBound) {
                Log::Info(Format("<{0}> {1} {2}", item, weight, isBound));
                // The returned text is not logged, as the expected answers hold only the line
                // above.
                return item;
            });
        CommandRegistry::AddCommand("fail", "", +[] { throw Error("failed"); });
    }

    std::string Answer(std::string_view line) {
        // Clears earlier lines, so the answer is what this one command has logged, errors
        // included.
        log.Clear();
        CommandRegistry::Execute(line);
        return log.All();
    }
};

TEST_F(CommandRegistryTest, ReadsTextsNumbersAndFlags) {
    // Blanks and tabs separate words, and quotes keep blanks or an empty word. A doubled quote
    // inside quotes stands for one quote, and a quoted "2" still serves as a number. Flags may be
    // words in either case or 1 and 0.
    for (const auto& [line, answer] : {
             std::pair{"give -5", "-5 gold\n"},
             {"  give\t剑   1.5 TRUE ", "<剑> 1.5 True\n"},
             {R"(give " long  sword" 2 0)", "< long  sword> 2 False\n"},
             {R"(give "" "2" false)", "<> 2 False\n"},
             {R"(give "a ""b""" 2 1)", "<a \"b\"> 2 True\n"},
             {"fail", "failed\n"},
             {" ", ""},
         }) {
        EXPECT_EQ(Answer(line), answer) << line;
    }
}

TEST_F(CommandRegistryTest, ABadLineLogsOneErrorAndRunsNothing) {
    // Each line fits neither form: by its count of words, by a word of the wrong kind, or, with
    // 2147483648, by one more than a 32-bit integer holds.
    for (const char* line : {"give", "give 1 2", "give 1.5", "give 2147483648", "give a x true", "give a 1 maybe"}) {
        EXPECT_EQ(Answer(line), "Wrong arguments for give(integer): Gold or give(text, number, flag)\n") << line;
    }
    // In the last line the two quotes after the 5 read as one quote inside the text, so the text
    // is still open at the end.
    for (const char* line : {"give \"5", "give 5\"", R"(give "5"")"}) {
        EXPECT_EQ(Answer(line), "The command line has an open quote\n") << line;
    }
    // Names are matched by case, so "Give" does not find "give".
    Answer("Give 5");
    EXPECT_THAT(log.Errors(), ElementsAre("Unknown command: Give"));
}

/// A command that logs the number that it is given.
template <class T>
void AddEcho(std::string name) {
    // The plus turns the lambda into a plain function pointer, whose type states the parameter.
    CommandRegistry::AddCommand(std::move(name), "", +[](T number) { Log::Info(Format("{0}", number)); });
}

TEST_F(CommandRegistryTest, TakesEachFixedWidthIntegerAsANumberWithinItsRange) {
    AddEcho<std::int8_t>("i8");
    AddEcho<std::uint8_t>("u8");
    AddEcho<std::int16_t>("i16");
    AddEcho<std::uint16_t>("u16");
    AddEcho<std::int32_t>("i32");
    AddEcho<std::uint32_t>("u32");
    AddEcho<std::int64_t>("i64");
    AddEcho<std::uint64_t>("u64");
    // Each row gives the two ends of a range and then the numbers one step outside it. For "i8"
    // these are -128 and 127, then -129 and 128.
    for (const auto& [name, least, most, below, above] : {
             std::tuple{"i8", "-128", "127", "-129", "128"},
             {"u8", "0", "255", "-1", "256"},
             {"i16", "-32768", "32767", "-32769", "32768"},
             {"u16", "0", "65535", "-1", "65536"},
             {"i32", "-2147483648", "2147483647", "-2147483649", "2147483648"},
             {"u32", "0", "4294967295", "-1", "4294967296"},
             {"i64", "-9223372036854775808", "9223372036854775807", "-9223372036854775809", "9223372036854775808"},
             {"u64", "0", "18446744073709551615", "-1", "18446744073709551616"},
         }) {
        const std::string command = name;
        for (const std::string number : {least, most, "7"}) {
            EXPECT_EQ(Answer(command + " " + number), number + "\n") << command;
        }
        // A byte is a number too, never the code of a character.
        for (const std::string word : {below, above, "A", "0x7"}) {
            // The commands have no description, so the message ends after the parameter list, and
            // it says "integer" for each width.
            EXPECT_EQ(Answer(command + " " + word), "Wrong arguments for " + command + "(integer)\n") << command;
        }
    }
}

class LogWindowTest : public Support::EngineTest {
protected:
    /// The rows of the list, and last the command field.
    std::vector<std::string> Shown() {
        // A frame has to be drawn first for lines logged since the last one to be among the
        // labels.
        RunFrames();
        std::vector<std::string> texts;
        for (const GuiElement& element : Gui::Drawn()) {
            if (element.Kind == GuiKind::Label) {
                texts.push_back(element.Text);
            }
        }
        return texts;
    }

    std::vector<LogWindow::Entry> taken;
    std::vector<std::string> commands;
    // Stands after the two lists because members are made in order of declaration, and the hooks
    // write to those lists.
    Ref<LogWindow> window = SceneObject::Create("Window")->AddComponent<LogWindow>([this](LogWindow& made) {
        made.OnLineTaken = [this](const LogWindow::Entry& entry) { taken.push_back(entry); };
        made.OnCommand = [this](const std::string& line) { commands.push_back(line); };
    });
};

TEST_F(LogWindowTest, CollapsesRepeatsButPassesEachOn) {
    Log::Info("a");
    Log::Warning("a");
    Log::Info("a");
    // The two log lines are counted together although a warning came between them. The warning has
    // the same text but another kind, and so a row of its own.
    EXPECT_THAT(Shown(), ElementsAre("[Log] a (x2)", "[Warning] a", "> "));

    // A disabled window takes no lines, so the count stays at the three lines logged before.
    window->SetEnabled(false);
    Log::Info("unheard");
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_NE(taken[1].StackTrace, "");
    EXPECT_EQ(taken[2].StackTrace, "");
}

TEST_F(LogWindowTest, ALineFeedEntersTheCommandField) {
    // The first line feed meets an empty field and gives no command. "win" is run and cleared, and
    // the rest waits in the field.
    window->Type("\nwin\nsay 你");
    EXPECT_THAT(Shown(), ElementsAre("> say 你"));
    window->ClearCommandAfterExecution = false;
    // The text now stays after it has run, so the "!" is added to "say 你好" and the longer line
    // runs as well.
    window->Type("好\n!\n");
    EXPECT_THAT(commands, ElementsAre("win", "say 你好", "say 你好!"));
}

TEST_F(LogWindowTest, TheCommandHookKeepsItsState) {
    // The captured text grows from call to call, which shows that one and the same object is
    // called each time.
    window->OnCommand = [all = std::string()](const std::string& line) mutable { Log::Info(all += line); };
    window->Type("a\nb\n");
    EXPECT_THAT(log.Infos(), ElementsAre("a", "ab"));
}

TEST_F(LogWindowTest, FollowsTheNewestLineUntilScrolledAndAgainAfterACommand) {
    for (int i = 0; i <= 1000; ++i) {
        Log::Info(ToString(i));
    }
    EXPECT_THAT(Shown(), testing::Contains("[Log] 1000"));

    // Taken while the newest line is still drawn, since the drag has to start inside the list.
    const Vector2 inList = Gui::Find("[Log] 1000")->Area.Center();
    Gui::Drag(inList, inList + Vector2(0, 1e6));
    RunFrames();
    // 1001 lines were logged, from 0 to 1000. The far drag reaches the top of the list, where 0 is
    // gone and 1000 lines are left.
    EXPECT_EQ(Shown().front(), "[Log] 1") << "the oldest has been forgotten";

    // Running a command ends the scrolled state, so the newest line is shown again.
    window->Type("win\n");
    EXPECT_THAT(Shown(), testing::Contains("[Log] 1000"));
}

}  // namespace
}  // namespace Host
