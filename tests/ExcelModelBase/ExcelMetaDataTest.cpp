/*
 * Checks how a sheet of text cells becomes typed rows, and which sheets are refused with which
 * message. Five header rows come first: comment, language, field name, flags and type, so the
 * first row of data is row 6 in the messages. ParseCell and ParseRows put a valid header around
 * the cells of interest, and Raises compares the exception's whole message.
 */
#include "ExcelModelBase/ExcelMetaData.h"

#include <gmock/gmock.h>

namespace ExcelModel {
namespace {

using testing::ElementsAre;
using Row = ExcelMetaData::Row;

template <class T>
using List = std::vector<T>;
template <class T>
using List2 = std::vector<std::vector<T>>;

template <class Error = Host::FormatError>
auto Raises(const std::string& message) {
    return testing::ThrowsMessage<Error>(testing::StrEq(message));
}

// The column is named "V" but looked up as "v", because field names are stored in lower case. It
// is no key, so the cell may be empty.
FieldValue ParseCell(const std::string& type, const std::string& cell) {
    const Sheet sheet = {{""}, {""}, {"V"}, {"c"}, {type}, {cell}};
    return ExcelMetaData::Parse("Hero", sheet, "cn").m_parsedFieldContent.at(0).at("v");
}

/// The keys id and name, then a plain field and a column that the client does not get.
ExcelMetaData ParseRows(const Sheet& rows) {
    // The flags row decides each column's use: "c" is for the client, "k" marks a key and "s"
    // alone is for the server. The empty type under "secret" is accepted because that column is
    // not kept.
    Sheet sheet = {{"", "", "", ""},
                   {"", "", "", ""},
                   {"id", "name", "note", "secret"},
                   {"ck", "ck", "c", "s"},
                   {"int", "string", "string", ""}};
    sheet.insert(sheet.end(), rows.begin(), rows.end());
    return ExcelMetaData::Parse("Hero", sheet, "cn");
}

TEST(ExcelMetaDataTest, OnlyTheClientsColumnsInTheExportLanguageAreKept) {
    // The flags count in any order and type names in any case. The server column shows that
    // neither an unknown type nor "skip" matters in a column that is dropped. The rate column
    // stays in both exports although its language is "jp".
    const Sheet sheet = {{"server", "the id", "名字", "name", "rate"},
                         {"", "", "cn", "en", "jp"},
                         {"Cost", "ID", "Name", "Name", "Rate"},
                         {"sk", "kcs", "c", "c", "ck"},
                         {"no such type", "INT", "String", "strlist", "Fix64"},
                         {"skip", "7", "艾达", "Ada", "1.5"}};
    const auto chinese = ExcelMetaData::Parse("Hero", sheet, "cn");
    EXPECT_THAT(chinese.m_fieldComment, ElementsAre("the id", "名字", "rate"));
    EXPECT_THAT(chinese.m_fieldName, ElementsAre("id", "name", "rate"));
    EXPECT_THAT(chinese.m_keyFieldName, ElementsAre("id", "rate"));
    EXPECT_THAT(chinese.m_fieldType,
                ElementsAre(EnumSupportFieldType::Integer, EnumSupportFieldType::String, EnumSupportFieldType::Fix64));
    EXPECT_THAT(chinese.m_parsedFieldContent, ElementsAre(Row{{"id", 7}, {"name", "艾达"}, {"rate", 1.5f}}));
    EXPECT_FALSE(chinese.CreateExcelObject<ExcelModelBase::ConfigBase>());

    // The two Name columns have different types, so the export language also decides the type of
    // the field.
    EXPECT_THAT(ExcelMetaData::Parse("Hero", sheet, "en").m_parsedFieldContent,
                ElementsAre(Row{{"id", 7}, {"name", List<std::string>{"Ada"}}, {"rate", 1.5f}}));
}

TEST(ExcelMetaDataTest, EachTypeReadsItsCellAndHasADefault) {
    // Outer braces are optional, and a missing closing one is tolerated. Empty groups vanish from
    // nested lists, so "{1,2}|{}|{3}" has two, but empty texts stay: "{a,, b}" has three entries
    // and keeps the space before b. Double quotes are removed. Numbers and booleans may have
    // spaces around them.
    const std::vector<std::tuple<std::string, std::string, FieldValue>> cases = {
        {"int", " -2147483648 ", INT32_MIN},
        {"intlist", "{{1, 2}}", List<int>{1, 2}},
        {"intlist", "{1,2", List<int>{1, 2}},
        {"intlist", "{}", List<int>{}},
        {"intlist2", "{1,2}|{}|{3}", List2<int>{{1, 2}, {3}}},
        {"intlist2", "{{1}|2,3|}", List2<int>{{1}, {2, 3}}},
        {"float", "\"1e3\"", 1000.0f},
        {"floatlist", "0.1,-2", List<float>{0.1f, -2}},
        {"floatlist2", "{0.5}", List2<float>{{0.5f}}},
        {"string", "\"{a,\"b} ", "{a,b} "},
        {"strlist", "{a,, b}", List<std::string>{"a", "", " b"}},
        {"strlist", "{hit {0} times,a|b}", List<std::string>{"hit {0} times", "a|b"}},
        {"strlist", ":-{ ,x", List<std::string>{":-{ ", "x"}},
        {"strlist2", "{a}|{,}", List2<std::string>{{"a"}, {"", ""}}},
        {"boolean", " tRUE ", true},
        {"booleanlist", "False,true", List<bool>{false, true}},
        {"booleanlist2", "true|false", List2<bool>{{true}, {false}}},
        {"long", "9223372036854775807", INT64_MAX},
        {"longlist", "{+4294967296}", List<std::int64_t>{4294967296}},
        {"longlist2", "1|2", List2<std::int64_t>{{1}, {2}}},
        {"fix64", "0.1", 0.1f},
    };
    for (const auto& [type, cell, expected] : cases) {
        EXPECT_EQ(ParseCell(type, cell), expected) << type << " " << cell;
        // Makes the empty value of the type that the expected one holds, such as 0, "" or an empty
        // list, so each case also checks its type's default.
        const FieldValue empty = std::visit([]<class T>(const T&) { return FieldValue(T{}); }, expected);
        EXPECT_EQ(ParseCell(type, ""), empty) << type;
    }
}

TEST(ExcelMetaDataTest, ACellThatCannotBeKeptAsItIsRaises) {
    // The integers 2147483648 and 9223372036854775808 are one above the largest of their types,
    // and 1e39 is above the largest float, about 3.4e38. A list's message quotes the failing
    // piece, not the whole cell. "{0} wins,b" is refused because its opening brace does not
    // enclose the whole list.
    const std::vector<std::array<std::string, 3>> cases = {
        {"int", "2147483648", "\"2147483648\" is not a 32-bit integer"},
        {"int", "1.5", "\"1.5\" is not a 32-bit integer"},
        {"int", " ", "\" \" is not a 32-bit integer"},
        {"long", "9223372036854775808", "\"9223372036854775808\" is not a 64-bit integer"},
        {"float", "1e39", "\"1e39\" is not a 32-bit float"},
        {"fix64", "1,5", "\"1,5\" is not a 32-bit float"},
        {"boolean", "1", "\"1\" is neither true nor false"},
        {"intlist", "1,,2", "\"\" is not a 32-bit integer"},
        {"intlist", "1,{2", "\"{2\" is not a 32-bit integer"},
        {"intlist2", "{1},{2}", "\"{1},{2}\" has a stray brace"},
        {"strlist", "{0} wins,b", "\"{0} wins,b\" has a stray brace"},
        {"strlist2", "{a}|{level {0}}", "\"{level {0}}\" has a stray brace"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { ParseCell(c[0], c[1]); }, Raises("配置表Hero字段v第6行配置错误：" + c[2]));
    }
}

TEST(ExcelMetaDataTest, ABadHeaderRaises) {
    // The inner lambda copies the sheet, since it runs after the reference parameter has gone.
    const auto parsing = [](const Sheet& sheet) { return [sheet] { ExcelMetaData::Parse("Hero", sheet, "cn"); }; };
    EXPECT_THAT(parsing({{""}, {""}, {"a"}, {"c"}}), Raises("配置表格式错误,预留行数不足(5)"));
    // The column number counts the sheet's own columns: the bad type is reported in column 2
    // although column 1 is not exported.
    EXPECT_THAT(parsing({{"", ""}, {"", ""}, {"a", "b"}, {"s", "c"}, {"int", "Double"}}),
                Raises("配置Hero第2列，类型配置错误：Double"));
    // "a" and "A" collide because names are compared after conversion to lower case.
    EXPECT_THAT(parsing({{"", ""}, {"", ""}, {"a", "A"}, {"c", "c"}, {"int", "int"}}),
                Raises("配置Hero第2列，字段名重复：a"));
    EXPECT_THAT(parsing({{"", ""}, {"", ""}, {"a", "b"}, {"c"}, {"int", "int"}}),
                Raises<Host::RangeError>("配置表Hero第4行有1列，应为2列"));
}

TEST(ExcelMetaDataTest, ARaggedRowRaisesUnlessItsExtraCellsAreEmpty) {
    // The rows have no cells, one too few, and a filled cell beyond the header's four. The row
    // further down has two cells too many, but both are empty, so it passes.
    for (const auto& row : Sheet{{}, {"1", "a", ""}, {"1", "a", "", "", "lost"}}) {
        EXPECT_THAT([&] { ParseRows({row}); },
                    Raises<Host::RangeError>("配置表Hero第6行有" + std::to_string(row.size()) + "列，应为4列"));
    }
    EXPECT_EQ(ParseRows({{"1", "a", "", "", "", ""}}).m_parsedFieldContent.size(), 1);
}

TEST(ExcelMetaDataTest, OnlyTheMainKeyMayNotBeEmpty) {
    // Row 6 passes with an empty name, which is a key but not the main one. In row 7 the id is a
    // pair of quotes, which counts as empty.
    EXPECT_THAT([] { ParseRows({{"1", "", "", ""}, {"\"\"", "a", "", ""}}); },
                Raises("配置表Hero字段id是主key，不能为空，第7行"));

    // The main key need not be the first column: here it is id, the first column flagged as a key,
    // and the empty note in row 6 is accepted.
    const Sheet keyLast = {{"", ""}, {"", ""}, {"note", "id"}, {"c", "ck"}, {"string", "int"}, {"", "1"}, {"a", ""}};
    EXPECT_THAT([&] { ExcelMetaData::Parse("Hero", keyLast, "cn"); },
                Raises("配置表Hero字段id是主key，不能为空，第7行"));
}

TEST(ExcelMetaDataTest, ExactlySkipInAKeyFieldDropsTheRow) {
    const auto meta =
        ParseRows({{"skip"}, {"1", "skip", "", ""}, {"2", "\"skip\"", "", ""}, {"3", "Skip", "skip", ""}});
    EXPECT_THAT(meta.m_parsedFieldContent, ElementsAre(Row{{"id", 2}, {"name", "skip"}, {"note", ""}},
                                                       Row{{"id", 3}, {"name", "Skip"}, {"note", "skip"}}));
}

TEST(ExcelMetaDataTest, RepeatedKeysAreReportedWithTheSheetsOwnRowNumbers) {
    // The rows are parsed while the callable is being made, so the matcher only sees what
    // CheckDataValid raises.
    const auto checking = [](const Sheet& rows) { return [meta = ParseRows(rows)] { meta.CheckDataValid("Hero"); }; };
    // Skipped rows still count: the two rows with "a" are the second and fifth of the data, hence
    // rows 7 and 10.
    EXPECT_THAT(checking({{"skip"}, {"1", "a", "", ""}, {"skip"}, {"skip"}, {"2", "a", "", ""}, {"skip"}}),
                Raises("[Hero]作为key的字段name中, 第7行和第10行包含重复的值:a"));
    // Values are compared after parsing, so "1" and "01" are equal. The names in rows 6 and 7
    // repeat as well, but the id column is reported first.
    EXPECT_THAT(checking({{"1", "a", "", ""}, {"2", "a", "", ""}, {"01", "b", "", ""}}),
                Raises("[Hero]作为key的字段id中, 第6行和第8行包含重复的值:1"));
    // Texts that differ in case are different keys, and the repeated note does not matter because
    // it is no key.
    EXPECT_NO_THROW(checking({{"1", "a", "same", ""}, {"2", "A", "same", ""}})());

    // A repeated list is not reported, even in a key column.
    const Sheet lists = {{""}, {""}, {"ids"}, {"ck"}, {"intlist"}, {"1,2"}, {"1,2"}};
    EXPECT_NO_THROW(ExcelMetaData::Parse("Hero", lists, "cn").CheckDataValid("Hero"));
}

}  // namespace
}  // namespace ExcelModel
