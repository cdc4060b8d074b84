/*
 * Writes C# source text for parsed sheets by filling bracketed placeholders in fixed templates.
 * RecordClass serves both the plain and the hotfix class: it joins comments, fields and a GetKey
 * method into a body, then puts that into the class template. Two more generators go over all
 * sheets in sorted order and write a manager with one getter for each key field, and a class of
 * lists. Both refer to the plain classes by sheet name, so the names and the `Excel` namespace
 * must stay the same across the outputs.
 */
#include "ExcelModelBase/ExcelObjectGenerator.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace ExcelModel {
namespace {

constexpr std::string_view ClassTemplate =
    "using System.Collections.Generic;\r\n"
    "using ExcelModelBase;\r\n"
    "using ZezavEduva_Model.Scripts.Core.Math.FixedPoint;\r\n"
    "\r\n"
    "namespace [NAME_SPACE]\r\n"
    "{\r\n"
    "    public class [EXCEL_CLASS_NAME] : ConfigBase\r\n"
    "    {\r\n"
    "[FIELD_Template]\r\n"
    "    }\r\n"
    "}\r\n";

// Differs from the plain class in its base class, and does without the `ExcelModelBase` import.
constexpr std::string_view HotfixClassTemplate =
    "using System.Collections.Generic;\r\n"
    "using ZezavEduva_Model.Scripts.Core.Math.FixedPoint;\r\n"
    "\r\n"
    "namespace [NAME_SPACE]\r\n"
    "{\r\n"
    "    public class [EXCEL_CLASS_NAME] : HotfixConfigBase\r\n"
    "    {\r\n"
    "[FIELD_Template]\r\n"
    "    }\r\n"
    "}\r\n";

// Has no line break at its end, since RecordClass adds one after each field.
constexpr std::string_view FieldTemplate = "        public [FIELD_TYPE] [FIELD_NAME];";

// The generated property calls the reader function on first access and keeps the value. The flag
// is needed because a default value, such as 0 or null, may be a real result.
constexpr std::string_view HotfixFieldTemplate =
    "        private bool isInit_[FIELD_NAME];\r\n"
    "        private [FIELD_TYPE] _[FIELD_NAME];\r\n"
    "        public [FIELD_TYPE] [FIELD_NAME]\r\n"
    "        {\r\n"
    "            get\r\n"
    "            {\r\n"
    "                if (!isInit_[FIELD_NAME]) "
    "{ isInit_[FIELD_NAME] = true; _[FIELD_NAME] = [FIELD_FUNC]([FIELD_NAME_STR]); }\r\n"
    "                return _[FIELD_NAME];\r\n"
    "            }\r\n"
    "        }\r\n";

// The generated class is partial, so hand-written code can add to it; `GetExcelData`, which the
// getters call, is not defined by these templates.
constexpr std::string_view LogicConfigManagerTemplate =
    "\r\n"
    "using Excel;\r\n"
    "using ExcelModelBase;\r\n"
    "\r\n"
    "namespace ZezavEduva_Hotfix.Scripts.Core.Config\r\n"
    "{\r\n"
    "    public partial class LogicConfigManager\r\n"
    "    {\r\n"
    "[FIELD_Template]\r\n"
    "    }\r\n"
    "}";

// In `[[KEY_NAME_STR]]` the outer brackets are the C# indexer and the inner ones belong to the
// placeholder: the key `id` gives `["id"]`.
constexpr std::string_view LogicConfigFieldTemplate =
    "\r\n"
    "        private bool _isInit_[FIELD_NAME]_[KEY_NAME];\r\n"
    "        private DictionGetter<[FIELD_NAME]> _[FIELD_NAME]_[KEY_NAME];\r\n"
    "        public DictionGetter<[FIELD_NAME]> [FIELD_NAME]_[KEY_NAME]\r\n"
    "        {\r\n"
    "            get\r\n"
    "            {\r\n"
    "                if (!_isInit_[FIELD_NAME]_[KEY_NAME])\r\n"
    "                {\r\n"
    "                    _[FIELD_NAME]_[KEY_NAME] = GetExcelData<[FIELD_NAME]>()[[KEY_NAME_STR]];\r\n"
    "                    _isInit_[FIELD_NAME]_[KEY_NAME] = true;\r\n"
    "                }\r\n"
    "                return _[FIELD_NAME]_[KEY_NAME];\r\n"
    "            }\r\n"
    "        }\r\n";

constexpr std::string_view ConfigListClassTemplate =
    "using System.Collections.Generic;\r\n"
    "\r\n"
    "namespace Excel\r\n"
    "{\r\n"
    "    public class ConfigList\r\n"
    "    {\r\n"
    "[FIELD_Template]\r\n"
    "    }\r\n"
    "}\r\n";

/// Replaces the placeholders in the order given, so a value that may hold any text, such as a comment, goes last.
std::string Fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string text(pattern);
    // Each pass also searches the values put in before it. The closing bracket is part of a
    // placeholder, so `[FIELD_NAME]` does not match within `[FIELD_NAME_STR]`.
    for (const auto& [placeholder, value] : values) {
        text = Host::ReplaceAll(text, placeholder, value);
    }
    return text;
}

std::string Quoted(const std::string& name) {
    return '"' + name + '"';
}

std::string CommentBlock(const std::string& comment, bool isKey) {
    if (comment.find('\n') == std::string::npos) {
        return Host::Format("        /// <summary> {0} {1} </summary>\n", comment, isKey ? "*" : "");
    }
    // Every further line of the comment needs its own `///`, or the C# compiler would read it as
    // code. A key field's mark goes behind the last line: "a", break, "b" ends in `///b   *`.
    return Host::Format(
        "        /// <summary>\n"
        "        ///{0}{1}\n"
        "        /// </summary>\n",
        Host::ReplaceAll(comment, "\n", "\n        ///"), isKey ? "   *" : "");
}

// For the key `id` the switch gets `case "id": return id;`, so a key's name must be exactly the
// name of the generated member. Without keys just the default is left, and GetKey returns null for
// any name.
std::string KeyFunction(const std::vector<std::string>& keyNames) {
    std::string text =
        "\n"
        "\t\tpublic override object GetKey(string keyName)\n"
        "\t\t{\n"
        "\t\t\tswitch(keyName)\n"
        "\t\t\t{\n";
    for (const std::string& name : keyNames) {
        // Only this piece goes through Format. The text around it is joined as it is, so its
        // single braces need no escaping.
        text += Host::Format(
            "\t\t\t\tcase \"{0}\":\n"
            "\t\t\t\t\treturn {0};\n",
            name);
    }
    return text +
           "\t\t\t\tdefault:\n"
           "\t\t\t\t\treturn null;\n"
           "\t\t\t}\n"
           "\t\t}";
}

Host::Text RecordClass(const ExcelMetaData& meta, std::string_view classTemplate, std::string_view fieldTemplate,
                       std::string_view nameSpace, std::string_view className) {
    // A sheet without exported columns has no class, and the caller gets null instead of text.
    if (meta.m_fieldName.empty()) {
        return std::nullopt;
    }
    std::string body;
    // Names, types and comments are matched by index, so the three lists must be equally long.
    for (std::ptrdiff_t index = 0; index < std::ssize(meta.m_fieldName); ++index) {
        const std::string name = Host::ToLower(meta.m_fieldName[index]);
        const FieldTypeTraits& type = TraitsOf(Host::At(meta.m_fieldType, index));
        // The key test takes the name as stored, because IsKeyField compares exactly.
        body += CommentBlock(Host::At(meta.m_fieldComment, index), meta.IsKeyField(meta.m_fieldName[index]));
        // Both field templates get the same four values. The plain one has no place for the reader
        // function or the quoted name, and those replacements then change nothing.
        body += Fill(fieldTemplate, {{"[FIELD_TYPE]", type.TypeText},
                                     {"[FIELD_FUNC]", type.ReaderFunction},
                                     {"[FIELD_NAME_STR]", Quoted(name)},
                                     {"[FIELD_NAME]", name}});
        body += '\n';
    }
    body += KeyFunction(meta.m_keyFieldName);
    // The body goes in last, so a column comment that happens to contain `[NAME_SPACE]` is kept as
    // written.
    return Fill(classTemplate,
                {{"[NAME_SPACE]", nameSpace}, {"[EXCEL_CLASS_NAME]", className}, {"[FIELD_Template]", body}});
}

std::vector<std::string> SortedNames(const ExcelObjectGenerator::Sheets& sheets) {
    std::vector<std::string> names;
    for (const auto& [name, meta] : sheets) {
        names.push_back(name);
    }
    // Sorting makes the generated text independent of the order in which the map yields its
    // sheets, so equal input gives equal output.
    std::ranges::sort(names, Host::TextLess);
    return names;
}

}  // namespace

Host::Text ExcelObjectGenerator::GeneratCodeString(const ExcelMetaData& excelMeta, std::string_view excelName) {
    return RecordClass(excelMeta, ClassTemplate, FieldTemplate, "Excel", excelName);
}

Host::Text ExcelObjectGenerator::GenerateHotfixCodeString(const ExcelMetaData& excelMeta, std::string_view excelName) {
    // The prefix and the other namespace keep the two classes of one sheet apart: `Item` becomes
    // `Excel.Item` and `HotfixExcel.Hotfix_Item`.
    return RecordClass(excelMeta, HotfixClassTemplate, HotfixFieldTemplate, "HotfixExcel",
                       Host::Format("Hotfix_{0}", excelName));
}

std::string ExcelObjectGenerator::GenerateLogicConfigManagerString(const Sheets& excelDic) {
    std::string body;
    for (const std::string& sheet : SortedNames(excelDic)) {
        // A sheet `Item` with the keys `id` and `type` gives the getters `Item_id` and
        // `Item_type`. A sheet without key fields adds nothing.
        for (const std::string& key : excelDic.at(sheet).m_keyFieldName) {
            body += Fill(LogicConfigFieldTemplate,
                         {{"[FIELD_NAME]", sheet}, {"[KEY_NAME]", key}, {"[KEY_NAME_STR]", Quoted(key)}});
            body += '\n';
        }
    }
    return Fill(LogicConfigManagerTemplate, {{"[FIELD_Template]", body}});
}

std::string ExcelObjectGenerator::GenerateConfigListString(const Sheets& excelDic) {
    std::string body;
    for (const std::string& sheet : SortedNames(excelDic)) {
        // A sheet `Item` gives `public List<Excel.Item> ItemList;`. The sheet's fields and keys
        // play no part here.
        body += Host::Format("\t\tpublic List<Excel.{0}> {0}List;\n", sheet);
    }
    return Fill(ConfigListClassTemplate, {{"[FIELD_Template]", body}});
}

std::string_view ExcelObjectGenerator::GeneratFieldTypeString(EnumSupportFieldType fieldType) {
    return TraitsOf(fieldType).TypeText;
}

std::string_view ExcelObjectGenerator::GeneratFieldFuncString(EnumSupportFieldType fieldType) {
    // This is the function that a hotfix property of that type calls to read its value.
    return TraitsOf(fieldType).ReaderFunction;
}

}  // namespace ExcelModel
