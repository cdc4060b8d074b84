#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ExcelModelBase/ExcelMetaData.h"
#include "Host/System/Text.h"

namespace ExcelModel {

/// Writes the source that the game's scripts read their config through, in the language of the script runtime.
/// The lines of the templates end in CR LF, and the generated lines between them in LF.
class ExcelObjectGenerator {
public:
    /// Parsed sheets by name. They are written in the order of `Host::TextLess`.
    using Sheets = std::map<std::string, ExcelMetaData>;

    /// The sheet's record class, or none when the sheet has no fields.
    static Host::Text GeneratCodeString(const ExcelMetaData& excelMeta, std::string_view excelName);

    /// The same with fields that are read on first use.
    static Host::Text GenerateHotfixCodeString(const ExcelMetaData& excelMeta, std::string_view excelName);

    /// The config manager's part that keeps one getter for each sheet and key field.
    static std::string GenerateLogicConfigManagerString(const Sheets& excelDic);

    /// The class with one list of records for each sheet.
    static std::string GenerateConfigListString(const Sheets& excelDic);

    /// A value outside the enumeration raises an `ArgumentError`.
    static std::string_view GeneratFieldTypeString(EnumSupportFieldType fieldType);
    static std::string_view GeneratFieldFuncString(EnumSupportFieldType fieldType);
};

}  // namespace ExcelModel
