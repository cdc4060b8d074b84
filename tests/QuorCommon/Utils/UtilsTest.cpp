/*
 * Covers the small helpers for text, hashes, lists, enumerations, times and random picks. Many
 * checks read their result from the captured log, since the helpers under test write there or run
 * an action that does. The others compare return values at the edges: halves, empty lists, extreme
 * integers and files that cannot be read. The time test changes the time zone of the process and
 * has to put it back.
 */
#include <set>

#include "Host/Engine/Waits.h"
#include "Host/System/DateTime.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Host/System/ScopeExit.h"
#include "QuorCommon/Utils/CommonUtils.h"
#include "QuorCommon/Utils/DateTimeUtils.h"
#include "QuorCommon/Utils/DebugUtils.h"
#include "QuorCommon/Utils/LogSelfExtension.h"
#include "QuorCommon/Utils/RandomUtils.h"
#include "QuorCommon/Utils/StringUtils.h"
#include "QuorCommon/Utils/TimeSpanUtils.h"
#include "Support/EngineTest.h"
#include "Support/Outage.h"

namespace QuorCommon {
namespace {

using testing::ElementsAre;
using UtilsTest = Support::EngineTest;

// The values are out of order and one is negative, so that the order of declaration cannot pass
// for the order by value.
enum class Side { None = -1, Right = 2, Left = 1 };
QUOR_ENUM(Side, None, Right, Left)

TEST_F(UtilsTest, OnlyBlanksAndCarriageReturnsAreSpace) {
    EXPECT_TRUE(CommonUtils::IsNullOrAllSpace({}) && CommonUtils::IsNullOrAllSpace(" \r "));
    EXPECT_FALSE(CommonUtils::IsNullOrAllSpace("\t") || CommonUtils::IsNullOrAllSpace("\n"));
}

TEST_F(UtilsTest, FloatsCompareStrictlyAndRoundToEvenSteps) {
    EXPECT_TRUE(CommonUtils::IsNear(1, 1.0005f));
    // The difference equals the tolerance of 0.5 exactly, and that no longer counts as near.
    EXPECT_FALSE(CommonUtils::IsNear(1, 1.5f, 0.5f));
    // The number of steps is rounded with halves going to even: 0.25 / 0.5 = 0.5 gives 0 steps,
    // and 0.75 / 0.5 = 1.5 gives 2 steps, that is 1.0.
    for (const auto& [t, snapped] : {std::pair{0.25f, 0.0f}, {0.75f, 1.0f}, {-0.75f, -1.0f}, {0.6f, 0.5f}}) {
        EXPECT_EQ(CommonUtils::RoundStep(t, 0.5f), snapped) << t;
    }
    // A step of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(CommonUtils::RoundStep(1, 0), 0);
    // The last index counts as 1, so index 1 of five items is 1 / 4.
    EXPECT_EQ(CommonUtils::PercentByIndex(std::vector(5, 0), 1), 0.25f);
}

TEST_F(UtilsTest, AOneshotActionMaySetItselfAgain) {
    int runs = 0;
    // The first pass sets the inner action, the second runs it and the third finds nothing. The
    // helper has to empty the variable before it calls the action, or it would wipe out the new
    // one.
    Host::Callback<void()> action = [&] { action = [&] { ++runs; }; };
    CommonUtils::Loop([&] { CommonUtils::SafeInvokeOneshot(action); }, 3);
    EXPECT_EQ(runs, 1);
}

TEST_F(UtilsTest, AnActionMayBeACapturingCoroutine) {
    // A hundred characters do not fit a string's inline buffer, so they lie on the heap.
    const std::string text(100, 'x');
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): as a game may write it
    const auto action = [text](Side = {}) -> Task<> {
        co_await Host::NextFrame();
        Host::Log::Info(text);
    };
    CommonUtils::Loop(action, 2);
    CommonUtils::LoopEnum<Side>(action);
    DebugUtils::TimeMeasure(action);
    RunFrames();
    // Two runs come from Loop, three from the enumerators of Side and one from TimeMeasure.
    EXPECT_EQ(log.Infos(), std::vector(2 + 3 + 1, text));
}

TEST_F(UtilsTest, HashesOfBytesAndFilesAreTheStandardOnes) {
    const std::string millionAs(1'000'000, 'a');
    Host::Files::Write(folder / "file", Host::AsBytes(millionAs));
    EXPECT_EQ(CommonUtils::ComputeHash(Host::AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CommonUtils::ComputeHash(folder / "file"), "7707d6ae4e027c70eea2a935c2296f21");
    // Paths where no file can be found give an empty text: a missing name, a folder, a path below
    // a file, and a name longer than common file systems allow.
    EXPECT_EQ(CommonUtils::ComputeHash(folder / "missing"), "");
    EXPECT_EQ(CommonUtils::ComputeHash(folder.Path()), "");
    EXPECT_EQ(CommonUtils::ComputeHash(folder / "file/below"), "");
    EXPECT_EQ(CommonUtils::ComputeHash(folder / std::string(300, 'n')), "");

    // A file that is there but cannot be reached just now has no hash, not the one of a missing file.
    const Support::Outage outage(folder / "file");
    EXPECT_THROW(CommonUtils::ComputeHash(folder / "file"), Host::IoError);
}

TEST_F(UtilsTest, ListHelpersKeepTheirOrders) {
    const std::vector list = {1, 2, 1, 3, 2, 1, 4};
    // The last items come in list order by default and from the end backwards with false. Asking
    // for more than there are gives the whole list.
    EXPECT_THAT(CommonUtils::TakeLast(list, 2), ElementsAre(1, 4));
    EXPECT_THAT(CommonUtils::TakeLast(list, 2, false), ElementsAre(4, 1));
    EXPECT_EQ(CommonUtils::TakeLast(list, 99), list);
    // Equal items are put together in the order in which their values first appear, and single
    // ones are dropped.
    EXPECT_THAT(CommonUtils::GetDuplicatedItems(list), ElementsAre(1, 1, 1, 2, 2));
    // Grouping goes by the key: 4 has the remainder 1 and joins the ones, while 3 is alone with 0
    // and drops out.
    EXPECT_THAT(CommonUtils::GetDuplicatedItems(list, [](int n) { return n % 3; }), ElementsAre(1, 1, 1, 4, 2, 2));

    const Host::Vector2 a(1, 2), b(2, 1), c(3, 3);  // They have no hash and no order.
    EXPECT_EQ(CommonUtils::GetDuplicatedItems(std::vector{a, b, c, b, a}), (std::vector{a, a, b, b}));
}

TEST_F(UtilsTest, AnyValueHasATextForTheLog) {
    // This type has no QUOR_ENUM, so the log shows its number instead of a name.
    enum class Unnamed { Seven = 7 };
    LogSelfExtension::LogSelf(Host::Vector3(1, -2.5f, 0));
    LogSelfExtension::LogSelf(std::map<int, std::vector<bool>>{{1, {true, false}}, {2, {}}});
    LogSelfExtension::LogSelf(RandomUtils());
    DebugUtils::Log(Unnamed::Seven, Host::Color::Black, Host::Rect{1, 2, 3, 4}, std::filesystem::path("a/b"));
    EXPECT_THAT(log.Infos(), ElementsAre("(1, -2.5, 0)", "[1:[True, False], 2:[]]", "QuorCommon.RandomUtils",
                                         "7, RGBA(0, 0, 0, 1), (x:1, y:2, width:3, height:4), a/b"));
    // The separator applies to the outer list; the vectors inside keep their commas.
    EXPECT_EQ(DebugUtils::ToDebuggingStr(std::vector{Host::Vector3(0), Host::Vector3(1)}, "|"),
              "[(0, 0, 0)|(1, 1, 1)]");
}

TEST_F(UtilsTest, EnumerationsGoByValueWithNegativeOnesLast) {
    // The callback gets the value, its position and the number of enumerators. None is -1 and yet
    // comes last.
    CommonUtils::LoopEnum<Side>([](Side side, int index, int count) { DebugUtils::Log(side, index, count); });
    EXPECT_THAT(log.Infos(), ElementsAre("Left, 0, 3", "Right, 1, 3", "None, 2, 3"));
    EXPECT_EQ(DebugUtils::ToDebuggingStr(CommonUtils::InitEnumDictionary<Side, int>()), "[Left:0, Right:0, None:0]");
}

// Units are steps of 1024, but the next one is taken as soon as the rounded number would reach
// 1000. 1023948 / 1024 is 999.949 and stays in KB, while one byte more gives 999.950, would round
// to 1000.0 and so becomes 1.0 MB. INT64_MIN is a case of its own, because its positive
// counterpart does not fit 64 bits.
TEST_F(UtilsTest, SizesChangeUnitAtAThousand) {
    for (const auto& [size, text] : {std::pair<std::int64_t, const char*>{0, "0.0 bytes"},
                                     {999, "999.0 bytes"},
                                     {1000, "1.0 KB"},
                                     {1280, "1.3 KB"},
                                     {-1536, "-1.5 KB"},
                                     {1023948, "999.9 KB"},
                                     {1023949, "1.0 MB"},
                                     {INT64_MAX, "8.0 EB"},
                                     {INT64_MIN, "-8.0 EB"}}) {
        EXPECT_EQ(StringUtils::ToSizeSuffix(size), text);
    }
    EXPECT_EQ(StringUtils::ToSizeSuffix(1536, 2), "1.50 KB");
    EXPECT_EQ(StringUtils::ToSizeSuffix(1536.0f, 0), "2 KB");
    // Text that is not a number counts as size 0.
    EXPECT_EQ(StringUtils::ToSizeSuffix("abc"), "0.0 bytes");
}

TEST_F(UtilsTest, SmallTextOperations) {
    EXPECT_EQ(StringUtils::Colored("x"), "<color=cyan>x</color>");
    // Lengths count characters, not bytes, and a length beyond the text gives all of it.
    EXPECT_EQ(StringUtils::LastStr("a小米", 2) + StringUtils::LastStr("abc", 5), "小米abc");
    // The first number in the text is taken. A dot belongs to it when a digit follows, so "3. 1"
    // ends at 3, and a second dot ends it as well.
    for (const auto& [text, number] : {std::pair{"-2.5", 2.5f}, {"v3. 1", 3.0f}, {"1.2.3", 1.2f}, {"none", 0.0f}}) {
        EXPECT_EQ(StringUtils::FindFloat(text), number) << text;
    }
    EXPECT_THAT(DebugUtils::ThreadingInfo(), testing::MatchesRegex("Managed:[0-9]+, Native:[0-9]+"));
}

TEST_F(UtilsTest, TimestampsAreShownInLocalTime) {
    // The sign in a POSIX zone is reversed: CST-8 lies eight hours ahead of UTC. The change takes
    // effect in the C library through tzset.
    setenv("TZ", "CST-8", 1);
    tzset();
    // The guard also runs when the test leaves early by an exception, so the zone does not stay
    // set for later tests.
    const Host::ScopeExit restore([] {
        unsetenv("TZ");
        tzset();
    });
    constexpr std::int64_t Stamp = 1'600'000'000;  // 2020-09-13 12:26:40 UTC
    EXPECT_EQ(DateTimeUtils::ToSecDateTimeStrFormat(Stamp), "20/09/13 20:26:40");
    // The extra 999 milliseconds are cut off, not rounded up to second 41.
    EXPECT_EQ(DateTimeUtils::ToMilliDateTimeStrFormat(Stamp * 1000 + 999, "yyyy ss"), "2020 40");
    EXPECT_THROW(DateTimeUtils::ToSecDateTimeStrFormat(INT64_MAX), Host::RangeError);

    const auto now = static_cast<double>(std::chrono::system_clock::to_time_t(Host::WallClock::Now()));
    EXPECT_NEAR(DateTimeUtils::NowDateTimestampInSec(), now, 60);
    EXPECT_NEAR(DateTimeUtils::NowDateTimestampInMilli(), now * 1000, 60'000);

    EXPECT_TRUE(DateTimeUtils::InTheTimeSpan(Stamp, "20:26", "20:27"));
    // The local time is exactly 20:26:40, and the start itself is outside the span.
    EXPECT_FALSE(DateTimeUtils::InTheTimeSpan(Stamp, "20:26:40", "21:00"));
    // A span whose end is earlier than its start is not taken as running past midnight.
    EXPECT_FALSE(DateTimeUtils::InTheTimeSpan(Stamp, "20:00", "06:00"));
    // The time is already before 23:00, yet the end is still parsed and its bad text reported.
    EXPECT_THROW(DateTimeUtils::InTheTimeSpan(Stamp, "23:00", "soon"), Host::FormatError);
}

TEST_F(UtilsTest, DurationsLeaveOutEmptyPartsButNeverTheSeconds) {
    const auto& format = TimeSpanUtils::DefaultTimeSpanFormat();
    // 90061 seconds are 86400 + 3600 + 60 + 1. Empty parts vanish, but 3600 still ends in 0s.
    for (const auto& [seconds, text] : {std::pair{0, "0s"}, {3600, "1h0s"}, {3725, "1h2m5s"}, {90061, "1d1h1m1s"}}) {
        EXPECT_EQ(TimeSpanUtils::ToSecTimespanStrFormat(seconds, format), text);
    }
    // With a format for the seconds alone, the minute in 61.5 seconds is dropped and not carried
    // over, and so is the half second.
    EXPECT_EQ(TimeSpanUtils::ToMilliTimespanStrFormat(61'500, {.Second = format.Second}), "1s");
}

TEST_F(UtilsTest, RandomPicksStayWithinTheirBounds) {
    std::set<int> seen;
    CommonUtils::Loop([&] { seen.insert({RandomUtils::RandomInt(1, 3), RandomUtils::RandomItem<int>({7, 8})}); }, 200);
    // The upper bound of RandomInt is excluded, so 3 must not turn up. With 200 rounds the chance
    // of missing one of two equally likely values is negligible.
    EXPECT_THAT(seen, ElementsAre(1, 2, 7, 8));
    EXPECT_THAT(RandomUtils::RandomStr(200), testing::MatchesRegex("[A-Z]{200}"));
    // Items are picked without repetition, so asking for nine of three gives each of them once.
    EXPECT_THAT(RandomUtils::RandomItems<int>({1, 2, 3}, 9), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(RandomUtils::RandomItems<int>({1, 2, 3}, 2).size(), 2);
    EXPECT_FALSE(RandomUtils::RandomHit(0));
    EXPECT_THROW(RandomUtils::RandomItem<int>({}), Host::RangeError);
}

}  // namespace
}  // namespace QuorCommon
