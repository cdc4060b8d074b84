/*
 * Checks the C# source text that the generator writes from the header rows of a sheet. Header
 * turns rows of comments, names, flags and types into metadata, and the generator calls return
 * text that is compared character by character, line endings included. The frame of a file ends
 * its lines with \r\n while most lines made for a field or key end with \n, so an edit that evens
 * them out fails here. The last test walks the field type enum by number and ties its values to a
 * C# type and a reader name.
 */
#include "ExcelModelBase/ExcelObjectGenerator.h"

#include <gmock/gmock.h>

namespace ExcelModel {
namespace {

using Generator = ExcelObjectGenerator;

// Builds metadata from parallel rows: entry i of every argument describes column i, so the four
// vectors need equal lengths. The second of the five rows is filled with blanks, one per name,
// because these tests have no use for its content.
ExcelMetaData Header(std::vector<std::string> comments, std::vector<std::string> names, std::vector<std::string> flags,
                     std::vector<std::string> types) {
    return ExcelMetaData::Parse("", {comments, std::vector<std::string>(names.size()), names, flags, types}, "cn");
}

TEST(ExcelObjectGeneratorTest, RecordClass) {
    // Names come out in lower case, so "ID" gives the field id. The flag "ck" puts a star in the
    // summary and a case in GetKey; plain "c" gives a field without either. A comment with a line
    // break becomes a block with one /// per line, split at \n: "a\r\nb\n" keeps its \r and ends
    // in an empty /// line. The text "[FIELD_NAME] {0}" looks like a placeholder and must come
    // through untouched.
    const auto meta = Header({"编号", "two\nlines", "[FIELD_NAME] {0}", "a\r\nb\n"}, {"ID", "Name", "rate", "drops"},
                             {"ck", "ck", "c", "c"}, {"int", "string", "fix64", "longlist2"});
    EXPECT_EQ(Generator::GeneratCodeString(meta, "Hero").value(),
              "using System.Collections.Generic;\r\n"
              "using ExcelModelBase;\r\n"
              "using ZezavEduva_Model.Scripts.Core.Math.FixedPoint;\r\n"
              "\r\n"
              "namespace Excel\r\n"
              "{\r\n"
              "    public class Hero : ConfigBase\r\n"
              "    {\r\n"
              "        /// <summary> 编号 * </summary>\n"
              "        public int id;\n"
              "        /// <summary>\n"
              "        ///two\n"
              "        ///lines   *\n"
              "        /// </summary>\n"
              "        public string name;\n"
              "        /// <summary> [FIELD_NAME] {0}  </summary>\n"
              "        public float rate;\n"
              "        /// <summary>\n"
              "        ///a\r\n"
              "        ///b\n"
              "        ///\n"
              "        /// </summary>\n"
              "        public List<List<long>> drops;\n"
              "\n"
              "\t\tpublic override object GetKey(string keyName)\n"
              "\t\t{\n"
              "\t\t\tswitch(keyName)\n"
              "\t\t\t{\n"
              "\t\t\t\tcase \"id\":\n"
              "\t\t\t\t\treturn id;\n"
              "\t\t\t\tcase \"name\":\n"
              "\t\t\t\t\treturn name;\n"
              "\t\t\t\tdefault:\n"
              "\t\t\t\t\treturn null;\n"
              "\t\t\t}\n"
              "\t\t}\r\n"
              "    }\r\n"
              "}\r\n");
}

TEST(ExcelObjectGeneratorTest, LazyRecordClass) {
    // In this form a field becomes a property that reads its value on the first get: the flag
    // isInit_hp is set, GetFloat("hp") fills _hp, and later gets return _hp. The name handed to
    // the reader is the lower-case one, hp for the column "Hp". GetKey returns the property, not
    // _hp, so asking for a key also triggers the read.
    EXPECT_EQ(Generator::GenerateHotfixCodeString(Header({"rate"}, {"Hp"}, {"ck"}, {"fix64"}), "Hero").value(),
              "using System.Collections.Generic;\r\n"
              "using ZezavEduva_Model.Scripts.Core.Math.FixedPoint;\r\n"
              "\r\n"
              "namespace HotfixExcel\r\n"
              "{\r\n"
              "    public class Hotfix_Hero : HotfixConfigBase\r\n"
              "    {\r\n"
              "        /// <summary> rate * </summary>\n"
              "        private bool isInit_hp;\r\n"
              "        private float _hp;\r\n"
              "        public float hp\r\n"
              "        {\r\n"
              "            get\r\n"
              "            {\r\n"
              "                if (!isInit_hp) { isInit_hp = true; _hp = GetFloat(\"hp\"); }\r\n"
              "                return _hp;\r\n"
              "            }\r\n"
              "        }\r\n"
              "\n"
              "\n"
              "\t\tpublic override object GetKey(string keyName)\n"
              "\t\t{\n"
              "\t\t\tswitch(keyName)\n"
              "\t\t\t{\n"
              "\t\t\t\tcase \"hp\":\n"
              "\t\t\t\t\treturn hp;\n"
              "\t\t\t\tdefault:\n"
              "\t\t\t\t\treturn null;\n"
              "\t\t\t}\n"
              "\t\t}\r\n"
              "    }\r\n"
              "}\r\n");
}

TEST(ExcelObjectGeneratorTest, ASheetWithoutFieldsHasNoClass) {
    // The flag "sk" has no c, so the column yields no field. Both generators then return an empty
    // optional instead of an empty class, and one of them returning text is enough to fail the
    // check.
    const auto meta = Header({""}, {"id"}, {"sk"}, {"int"});
    EXPECT_FALSE(Generator::GeneratCodeString(meta, "Hero") || Generator::GenerateHotfixCodeString(meta, "Hero"));
}

TEST(ExcelObjectGeneratorTest, ManagerAndListGoBySheetNameThenByKey) {
    // The sheets are written as B, a, Keyless but expected as a, B, Keyless, so the order ignores
    // case; by character code B (66) would come before a (97). Within sheet a the keys keep their
    // column order, type before id, and hp is left out because its flag has no k. Keyless has no
    // key column: it gets no property in the manager, yet still a list.
    const Generator::Sheets sheets = {
        {"B", Header({""}, {"id"}, {"ck"}, {"int"})},
        {"a", Header({"", "", ""}, {"type", "hp", "id"}, {"ck", "c", "ck"}, {"int", "int", "int"})},
        {"Keyless", Header({""}, {"id"}, {"c"}, {"int"})}};
    // Expected text for one key of one sheet. {0} is the sheet and {1} the key, and doubled braces
    // come out as single ones.
    const auto property = [](const std::string& sheet, const std::string& key) {
        return fmt::format(
            "\r\n"
            "        private bool _isInit_{0}_{1};\r\n"
            "        private DictionGetter<{0}> _{0}_{1};\r\n"
            "        public DictionGetter<{0}> {0}_{1}\r\n"
            "        {{\r\n"
            "            get\r\n"
            "            {{\r\n"
            "                if (!_isInit_{0}_{1})\r\n"
            "                {{\r\n"
            "                    _{0}_{1} = GetExcelData<{0}>()[\"{1}\"];\r\n"
            "                    _isInit_{0}_{1} = true;\r\n"
            "                }}\r\n"
            "                return _{0}_{1};\r\n"
            "            }}\r\n"
            "        }}\r\n"
            "\n",
            sheet, key);
    };
    const std::string opening =
        "\r\n"
        "using Excel;\r\n"
        "using ExcelModelBase;\r\n"
        "\r\n"
        "namespace ZezavEduva_Hotfix.Scripts.Core.Config\r\n"
        "{\r\n"
        "    public partial class LogicConfigManager\r\n"
        "    {\r\n";
    // The manager text starts with an empty line and ends without a line break after its last
    // brace, unlike the class files.
    EXPECT_EQ(Generator::GenerateLogicConfigManagerString(sheets),
              opening + property("a", "type") + property("a", "id") + property("B", "id") + "\r\n    }\r\n}");

    EXPECT_EQ(Generator::GenerateConfigListString(sheets),
              "using System.Collections.Generic;\r\n"
              "\r\n"
              "namespace Excel\r\n"
              "{\r\n"
              "    public class ConfigList\r\n"
              "    {\r\n"
              "\t\tpublic List<Excel.a> aList;\n"
              "\t\tpublic List<Excel.B> BList;\n"
              "\t\tpublic List<Excel.Keyless> KeylessList;\n"
              "\r\n"
              "    }\r\n"
              "}\r\n");
}

TEST(ExcelObjectGeneratorTest, EachTypeHasItsTextAndReader) {
    // Counts through the enum's numbers, so the order of the expectNext calls is part of the
    // check. Five item types take three values apiece, 0 to 14: string, the third, has 6, 7 and 8
    // for string, List<string> and List<List<string>>, read by GetString, GetStringList and
    // GetStringList2.
    std::int32_t value = 0;
    const auto expectNext = [&](const std::string& text, const std::string& reader) {
        const EnumSupportFieldType type{value++};
        EXPECT_EQ(Generator::GeneratFieldTypeString(type), text);
        EXPECT_EQ(Generator::GeneratFieldFuncString(type), reader);
    };
    for (const auto& [item, reader] : {std::pair<std::string, std::string>{"int", "GetInt"},
                                       {"float", "GetFloat"},
                                       {"string", "GetString"},
                                       {"bool", "GetBool"},
                                       {"long", "GetLong"}}) {
        expectNext(item, reader);
        expectNext("List<" + item + ">", reader + "List");
        expectNext("List<List<" + item + ">>", reader + "List2");
    }
    // Value 15 gives the same text and reader as value 3, so the enum value cannot be recovered
    // from the generated type.
    expectNext("float", "GetFloat");

    // 16 and -1 are the first numbers past either end of the range covered above.
    const auto raises = testing::ThrowsMessage<Host::ArgumentError>(testing::StrEq("未知类型转换"));
    EXPECT_THAT([] { Generator::GeneratFieldTypeString(EnumSupportFieldType{16}); }, raises);
    EXPECT_THAT([] { Generator::GeneratFieldFuncString(EnumSupportFieldType{-1}); }, raises);
}

}  // namespace
}  // namespace ExcelModel
