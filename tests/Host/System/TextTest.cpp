/*
 * Pins the output of the text, number, date and digest helpers with literal inputs and results.
 * The cases share no fixture or state, and several run a table of inputs through one helper, with
 * refused input in a table of its own. Bad input shows in three ways: replacement characters when
 * decoding, a false result when parsing numbers, and a FormatError for date patterns, times of day
 * and missing format arguments.
 */
#include "Host/System/Text.h"

#include <cmath>

#include <gmock/gmock.h>

#include "Host/System/DateTime.h"
#include "Host/System/Digest.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Numbers.h"

namespace Host {
namespace {

using namespace std::chrono;

enum class Suit { Hearts, Spades };
QUOR_ENUM(Suit, Hearts, Spades)

TEST(TextTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // The truncated E4 B8 is one broken sequence and gives one replacement. ED A0 (a surrogate)
    // and F4 90 (beyond U+10FFFF) already fail at the second byte, so each byte is replaced by
    // itself: three and four.
    for (const auto& [bytes, text] : {std::pair{"a中😀", "a中😀"},
                                      {"\xFFz", "�z"},
                                      {"z\xE4\xB8", "z�"},
                                      {"\xC0\xAF", "��"},
                                      {"\xED\xA0\x80", "���"},
                                      {"\xF4\x90\x80\x80", "����"}}) {
        EXPECT_EQ(DecodeUtf8(bytes), text);
    }
}

TEST(TextTest, CutsCountCharactersNotBytes) {
    EXPECT_EQ(CharacterCount("a中😀"), 3);
    // Start and length both count characters: this skips one byte and takes seven, 3 + 4.
    EXPECT_EQ(Characters("a中😀z", 1, 2), "中😀");
    EXPECT_EQ(Characters("a中", 5), "");
    // Three separators make four parts, and empty ones are kept.
    EXPECT_THAT(Split("|a||", '|'), testing::ElementsAre("", "a", "", ""));
}

TEST(TextTest, TheDefaultOrderIsADictionarys) {
    std::vector<std::string> names = {"b", "B", "a1", "a_1", "A", "a.1", "ab"};
    std::ranges::sort(names, TextLess);
    // Punctuation sorts before digits and digits before letters; case only breaks ties, lower
    // first. Byte order would give "A B a.1 a1 a_1 ab b".
    EXPECT_EQ(Join(names, " "), "A a_1 a.1 a1 ab b B");
}

TEST(TextTest, ValuesHaveTheirEnUsForm) {
    // Suit{7} has no enumerator, so its number is written.
    EXPECT_EQ(
        Format("{0} {1} {2} {3} {4} {5} [{6}]", true, 0.1f, std::nanf(""), -HUGE_VAL, Suit::Spades, Suit{7}, Text()),
        "True 0.1 NaN -Infinity Spades 7 []");
    EXPECT_EQ(Format("[{0}{1}]", static_cast<const char*>(nullptr), nullptr), "[]");
    EXPECT_THROW(FormatList("{0} {1}", std::array<std::string_view, 1>{"one"}), FormatError);
    EXPECT_EQ(TypeName(typeid(std::vector<Suit>)), "vector");
    EXPECT_EQ(FullTypeName(typeid(Suit)), "Host.Suit");
}

TEST(TextTest, NumbersAreReadWhollyOrNotAtAll) {
    EXPECT_EQ(TryParse<std::int32_t>(" +12\r\n"), 12);
    EXPECT_EQ(TryParse<float>("-1.5e1"), -15);
    // The last text is one more than the largest int32.
    for (const char* text : {"", "+", "+-1", "1x", "1 2", "1.0", "2147483648"}) {
        EXPECT_FALSE(TryParse<std::int32_t>(text)) << text;
    }
    // A written zero is accepted with any exponent, whereas 1e-60 below is refused because it is
    // not zero but too small for a float.
    EXPECT_EQ(TryParse<float>("0.0e-60"), 0);
    for (const char* text : {"nan", "inf", "1e39", "1e-60", "1e", ".", "1,5", "0x1p2"}) {
        EXPECT_FALSE(TryParse<float>(text)) << text;
    }
    // Out-of-range values clamp and NaN becomes 0; a plain cast of either would be undefined
    // behaviour.
    EXPECT_EQ(Truncate<std::int64_t>(1e300), INT64_MAX);
    EXPECT_EQ(Truncate<std::int32_t>(std::nan("")), 0);
}

TEST(TextTest, DatesFollowTheirPatterns) {
    const LocalTime time = local_days(2021y / March / 4) + 5h + 6min + 7s + 80ms;
    EXPECT_EQ(FormatDateTime(time, "yyyy yy/MM/dd HH时mm分ss秒 fff"), "2021 21/03/04 05时06分07秒 080");
    EXPECT_EQ(FormatDateTime(time, "yyyy-M-dTH:m:sZ"), "2021-3-4T5:6:7Z");
    for (const char* pattern :
         {"dd MMM", "ddd", "hh:mm", "HHH", "HH tt", "ss.FFF", "ss zzz", "ssK", "yyyy g", "dd'T'HH"}) {
        EXPECT_THROW(FormatDateTime(time, pattern), FormatError) << pattern;
    }
    // A date before the time is accepted and dropped, and a date alone means midnight. 12:15 AM is
    // 15 minutes, not 12 hours and 15.
    for (const auto& [text, expected] : {std::pair<const char*, seconds>{"22:30", 22h + 30min},
                                         {" 6:05:30 pm", 18h + 5min + 30s},
                                         {"12:15 AM", 15min},
                                         {"1/31/2020 7:00", 7h},
                                         {"2020-01-31T08:00:01", 8h + 1s},
                                         {"2020-01-31", 0s}}) {
        EXPECT_EQ(ParseTimeOfDay(text), expected) << text;
    }
    for (const char* text : {"", "noon", "25:00", "10", "10:", "10:00 x"}) {
        EXPECT_THROW(ParseTimeOfDay(text), FormatError) << text;
    }
}

TEST(TextTest, DigestsMatchThePublishedValues) {
    EXPECT_EQ(Digest::Md5({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Sha256(AsBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace Host
