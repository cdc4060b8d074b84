#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <boost/container/flat_map.hpp>

#include "ExcelModelBase/FieldType.h"
#include "ExcelModelBase/MultiKeyDictionary.h"
#include "Host/System/Callback.h"

namespace ExcelModel {

/// A spreadsheet's export: rows of cells. The first five rows describe the columns, and each further one is a record.
///
///     comment     any text
///     language    "cn" or "en" for a column that only that language's export has
///     name        the field's name, in any case
///     flags       'c' for a column that the client gets, 'k' for a key field
///     type        a keyword such as "int", "strlist" or "floatlist2", in any case
using Sheet = std::vector<std::vector<std::string>>;

/// A parsed sheet: the columns that the client gets, and the typed values of its rows.
class ExcelMetaData {
public:
    /// One record's values by field name.
    using Row = boost::container::flat_map<std::string, FieldValue, std::less<>>;

    static constexpr std::array<std::string_view, 2> LangTypeList = {"cn", "en"};
    static constexpr std::int32_t CONTENT_START_ROW = 5;

    /// A row with "skip" in a key field is left out. Every error names its place in the sheet: a `RangeError` for a
    /// row that is shorter than the first or has a value beyond it, and otherwise a `FormatError`.
    /// Keys are not checked for repeats; `CheckDataValid` does that.
    static ExcelMetaData Parse(std::string_view excelName, const Sheet& rawData, std::string_view exportLangType);

    /// Raises a `FormatError` for the first value that two rows share in a key field.
    void CheckDataValid(std::string_view excelName) const;

    /// The value of one cell, whose double quotes are dropped. `row` counts from 1.
    FieldValue ConvertFieldString(std::string_view rawString, std::int32_t fieldIndex, std::string_view fieldName,
                                  std::int32_t row, std::string_view excelName) const;

    bool IsKeyField(std::string_view fieldName) const;

    /// Both give no index: building records from `m_parsedFieldContent` is left to the game.
    std::optional<ExcelModelBase::MultiKeyDictionary<ExcelModelBase::ConfigBase>> CreateExcelObject(
        const std::type_info& /*type*/,
        Host::Callback<std::shared_ptr<ExcelModelBase::ConfigBase>()> /*instancer*/) const {
        return std::nullopt;
    }
    template <class ExcelObject>
    std::optional<ExcelModelBase::MultiKeyDictionary<ExcelObject>> CreateExcelObject() const {
        return std::nullopt;
    }

    const std::string& CreateExcelObjectDescribe() const { return _createExcelObjectDescribe; }
    void SetCreateExcelObjectDescribe(std::string value) { _createExcelObjectDescribe = std::move(value); }

    /// One entry for each exported column, in their order. Names are in lower case.
    std::vector<std::string> m_fieldComment;
    std::vector<std::string> m_fieldName;
    std::vector<EnumSupportFieldType> m_fieldType;

    std::vector<Row> m_parsedFieldContent;

    /// In column order. The first is the main key, which no row may leave empty.
    std::vector<std::string> m_keyFieldName;

private:
    class Parser;

    /// The sheet's own number, counted from 1, of the record at that position.
    std::int32_t RowNumberOf(std::size_t position) const;

    std::string _createExcelObjectDescribe;

    /// The numbers of the rows that were left out, ascending.
    std::vector<std::int32_t> _skippedRows;
};

}  // namespace ExcelModel
