#include "Host/System/Json.h"

#include <gmock/gmock.h>

#include "Host/System/Errors.h"
#include "Host/System/Text.h"

namespace Host {
namespace {

struct Base {
    std::int32_t code = 5;
    QUOR_RECORD(Base, (), code)
};

struct Empty {
    QUOR_RECORD(Empty, ())
};

struct Sample : Base {
    Text name;
    Text Name;
    std::int64_t time = 0;
    float price = 0;
    bool flag = false;
    std::optional<std::vector<Base>> items;
    QUOR_RECORD(Sample, (Base), name, Name, time, price, flag, items)
};

TEST(JsonTest, WritesFieldsInOrderWithTheBaseFirst) {
    const Sample sample{{-1}, "a\"\\\n中\xFF", {}, 9007199254740993, 0.1f, true, {{{1}, {2}}}};
    EXPECT_EQ(Json::Write(sample), R"({"code":-1,"name":"a\"\\\n中�","Name":null,"time":9007199254740993,)"
                                   R"("price":0.1,"flag":true,"items":[{"code":1},{"code":2}]})");
    EXPECT_EQ(Json::Write(Empty{}), "{}");
    EXPECT_EQ(Json::Write(std::vector{6.0f, 1e-5f, 1e10f}), "[6,0.00001,10000000000]");
}

TEST(JsonTest, MatchesKeysExactlyThenIgnoringCaseAndSkipsTheRest) {
    const auto sample = Json::Read<Sample>(R"({"Name":"b","extra":{"code":[]},"name":"a","ITEMS":[{},{"Code":2}]})");
    EXPECT_EQ(Json::Write(sample), R"({"code":5,"name":"a","Name":"b","time":0,"price":0,"flag":false,)"
                                   R"("items":[{"code":5},{"code":2}]})");
}

TEST(JsonTest, TakesNumbersForTextsAndNumericTextsForNumbers) {
    const auto sample =
        Json::Read<Sample>(R"({"code":"-7","name":9007199254740993,"Name":1.5,"time":2.0,"price":"0.5","flag":1})");
    EXPECT_EQ(Json::Write(sample), R"({"code":-7,"name":"9007199254740993","Name":"1.5","time":2,"price":0.5,)"
                                   R"("flag":true,"items":null})");
}

TEST(JsonTest, HalfASurrogatePairOrAByteOrderMarkDoesNotFailTheText) {
    for (const auto& [json, name] : {std::pair{R"({"name":"Ann\ud83d"})", "Ann�"},
                                     {R"({"name":"\uDE00\uD83D\uD83D\uDE00\ud83d\u0041"})", "��😀�A"},
                                     {R"({"name":"\\ud83d\\\ud83d\n"})", "\\ud83d\\�\n"},
                                     {R"({"\ud83d":"\udc00","name":"Ann"})", "Ann"},
                                     {"\uFEFF{\"name\":\"\uFEFF\"}", "\uFEFF"}}) {
        EXPECT_EQ(Json::Read<Sample>(json).name, name) << json;
    }
}

TEST(JsonTest, ATextIsWellFormedExactlyWhenItMakesADocument) {
    const auto makesDocument = [](std::string_view text) {
        try {
            const JsonDocument document(text);
            return true;
        } catch (const FormatError&) {
            return false;
        }
    };
    for (const std::string& text : std::vector<std::string>{"",
                                                            " ",
                                                            "null",
                                                            " [1, 2.5e3, -0, true] \n",
                                                            "{}",
                                                            R"({"a":{"b":[{}]}})",
                                                            "\uFEFF{}",
                                                            "\uFEFF",
                                                            "{} {}",
                                                            "{} x",
                                                            "[1,]",
                                                            R"({"a":1,})",
                                                            R"({"a"})",
                                                            "[1e999]",
                                                            "[123456789012345678901234]",
                                                            "[\"\\u12\"]",
                                                            R"(["\ud83d"])",
                                                            R"(["\udc00\ud83d"])",
                                                            "[\"\x01\"]",
                                                            "[\"\xFF\"]",
                                                            "/* note */ []",
                                                            "[NaN]",
                                                            std::string(64, '[') + std::string(64, ']'),
                                                            std::string(65, '[') + std::string(65, ']')}) {
        EXPECT_EQ(JsonDocument::IsWellFormed(text), makesDocument(text)) << text;
    }
}

TEST(JsonTest, WhatDoesNotFitFailsWithoutQuotingTheInput) {
    for (const std::string& text : std::vector<std::string>{"",
                                                            "null",
                                                            "[]",
                                                            "SECRET",
                                                            R"({"name":"SECRET)",
                                                            R"({"name":"SECRET"} x)",
                                                            R"({"code":"SECRET"})",
                                                            R"({"name":"SECRET\ud83d\ud)",
                                                            R"({"code":null})",
                                                            R"({"code":2147483648})",
                                                            R"({"code":1.5})",
                                                            R"({"time":9223372036854775808})",
                                                            R"({"time":-9223372036854775809})",
                                                            R"({"price":1e39})",
                                                            R"({"price":1e999})",
                                                            R"({"name":["SECRET"]})",
                                                            R"({"name":123456789012345678901234})",
                                                            R"({"flag":"SECRET"})",
                                                            R"({"items":{"SECRET":1}})",
                                                            R"({"x":)" + std::string(100'000, '[')}) {
        EXPECT_THAT([&] { Json::Read<Sample>(text); },
                    testing::ThrowsMessage<FormatError>(testing::Not(testing::HasSubstr("SECRET"))))
            << text.substr(0, 50);
    }
}

}  // namespace
}  // namespace Host
