/*
 * Turns a sheet of text cells into typed records. Parse runs a one-time Parser, which checks the
 * header rows, builds the field lists from the exported columns and then converts the further rows
 * cell by cell through ConvertFieldString. That conversion reads the field lists, so they must be
 * complete before the first record. CheckDataValid is a separate pass over the finished records,
 * and RowNumberOf leads from a record's position back to its row in the sheet for the messages.
 */
#include "ExcelModelBase/ExcelMetaData.h"

#include <algorithm>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Text.h"

namespace ExcelModel {
namespace {

// The values are row indexes into the sheet, so their order is the file format. They fill the rows
// before CONTENT_START_ROW.
enum HeaderRow : std::size_t { CommentRow, LanguageRow, NameRow, FlagsRow, TypeRow };

bool Contains(const auto& list, std::string_view text) {
    return std::ranges::find(list, text) != list.end();
}

}  // namespace

// Works for a single run: Run moves the result out, hence its `&&`. The name and the sheet are
// held by reference and must outlive the parser.
class ExcelMetaData::Parser {
public:
    Parser(std::string_view excelName, const Sheet& sheet) : _excelName(excelName), _sheet(sheet) {}

    ExcelMetaData Run(std::string_view language) && {
        // This comes before anything else because even the column count is read from the first
        // row.
        if (_sheet.size() < CONTENT_START_ROW) {
            throw Host::FormatError("配置表格式错误,预留行数不足(5)");
        }
        // The header cells are later read by column index without a further check, so all header
        // rows must have their full width first.
        for (std::size_t row = 0; row < CONTENT_START_ROW; ++row) {
            CheckWidth(row);
        }
        for (std::size_t column = 0; column < ColumnCount(); ++column) {
            if (IsExported(column, language)) {
                AddField(column);
            }
        }
        _meta.m_parsedFieldContent.reserve(_sheet.size() - CONTENT_START_ROW);
        for (std::size_t row = CONTENT_START_ROW; row < _sheet.size(); ++row) {
            AddRecord(row);
        }
        return std::move(_meta);
    }

private:
    struct Field {
        std::size_t Column;
        bool IsKey;
    };

    std::size_t ColumnCount() const { return _sheet[CommentRow].size(); }

    /// Empty cells beyond the last column are harmless, but a value there would be lost.
    void CheckWidth(std::size_t row) const {
        const std::vector<std::string>& cells = _sheet[row];
        // The size test comes first, as the iterator below would otherwise pass the end. With
        // three columns, a row of two cells fails, a fourth empty cell passes and a fourth cell
        // "x" fails.
        if (cells.size() < ColumnCount() || !std::all_of(cells.begin() + std::ssize(_sheet[CommentRow]), cells.end(),
                                                         std::mem_fn(&std::string::empty))) {
            ThrowRagged(row);
        }
    }

    [[noreturn]] void ThrowRagged(std::size_t row) const {
        throw Host::RangeError(
            Host::Format("配置表{0}第{1}行有{2}列，应为{3}列", _excelName, row + 1, _sheet[row].size(), ColumnCount()));
    }

    bool HasFlag(std::size_t column, char flag) const {
        return _sheet[FlagsRow][column].find(flag) != std::string::npos;
    }

    bool IsExported(std::size_t column, std::string_view language) const {
        const std::string& onlyFor = _sheet[LanguageRow][column];
        // A column marked "en" is left out of a "cn" export. Text that is no listed language, such
        // as an empty cell, restricts nothing.
        return HasFlag(column, 'c') && (onlyFor == language || !Contains(LangTypeList, onlyFor));
    }

    EnumSupportFieldType TypeOf(std::size_t column) const {
        const std::string& keyword = _sheet[TypeRow][column];
        for (const auto& type : Host::EnumEntries<EnumSupportFieldType>) {
            if (Host::EqualsIgnoringCase(TraitsOf(type.Value).Keyword, keyword)) {
                return type.Value;
            }
        }
        throw Host::FormatError(Host::Format("配置{0}第{1}列，类型配置错误：{2}", _excelName, column + 1, keyword));
    }

    void AddField(std::size_t column) {
        const EnumSupportFieldType type = TypeOf(column);
        // Lowering comes before the search for repeats, so "Id" and "ID" count as the same field.
        const std::string name = Host::ToLower(_sheet[NameRow][column]);
        if (Contains(_meta.m_fieldName, name)) {
            throw Host::FormatError(Host::Format("配置{0}第{1}列，字段名重复：{2}", _excelName, column + 1, name));
        }
        // `_fields` grows in step with the comment, name and type lists, and AddRecord uses one
        // index for all of them. `m_keyFieldName` is shorter and has its own order of positions.
        _fields.push_back({column, HasFlag(column, 'k')});
        _meta.m_fieldComment.push_back(_sheet[CommentRow][column]);
        _meta.m_fieldName.push_back(name);
        _meta.m_fieldType.push_back(type);
        if (_fields.back().IsKey) {
            _meta.m_keyFieldName.push_back(name);
        }
    }

    void AddRecord(std::size_t row) {
        const auto rowNumber = static_cast<std::int32_t>(row + 1);
        const std::vector<std::string>& cells = _sheet[row];
        Row record;
        record.reserve(_fields.size());
        for (std::int32_t index = 0; index < std::ssize(_fields); ++index) {
            const auto [column, isKey] = _fields[index];
            // The full width check has to wait until the row is known not to be skipped, so each
            // cell is checked just before it is read.
            if (column >= cells.size()) {
                ThrowRagged(row);
            }
            // Nothing behind the mark is looked at, not even the width of the row.
            if (isKey && cells[column] == "skip") {
                // Rows are visited from top to bottom, which keeps this list ascending, as
                // RowNumberOf needs. The half-filled record is dropped.
                _meta._skippedRows.push_back(rowNumber);
                return;
            }
            const std::string& name = _meta.m_fieldName[index];
            record.try_emplace(name, _meta.ConvertFieldString(cells[column], index, name, rowNumber, _excelName));
        }
        // Catches what the loop cannot see: a value beyond the last column, or missing cells in
        // columns that are not exported.
        CheckWidth(row);
        _meta.m_parsedFieldContent.push_back(std::move(record));
    }

    std::string_view _excelName;
    const Sheet& _sheet;
    std::vector<Field> _fields;
    ExcelMetaData _meta;
};

ExcelMetaData ExcelMetaData::Parse(std::string_view excelName, const Sheet& rawData, std::string_view exportLangType) {
    return Parser(excelName, rawData).Run(exportLangType);
}

void ExcelMetaData::CheckDataValid(std::string_view excelName) const {
    for (const std::string& name : m_keyFieldName) {
        // Each key field gets a new map, so the same value in two different key fields is no
        // repeat.
        ExcelModelBase::ConfigKeyMap<std::size_t> positions;
        positions.Reserve(m_parsedFieldContent.size());
        for (std::size_t position = 0; position < m_parsedFieldContent.size(); ++position) {
            // A list becomes the address of the stored value, so lists in two records do not count
            // as equal, whatever they contain.
            auto key = std::visit([](const auto& value) { return ExcelModelBase::ConfigKey(value); },
                                  m_parsedFieldContent[position].at(name));
            if (const auto first = positions.TryAdd(std::move(key), position)) {
                throw Host::FormatError(Host::Format("[{0}]作为key的字段{1}中, 第{2}行和第{3}行包含重复的值:{4}",
                                                     excelName, name, RowNumberOf(first->second), RowNumberOf(position),
                                                     ExcelModelBase::KeyToString(first->first)));
            }
        }
    }
}

FieldValue ExcelMetaData::ConvertFieldString(std::string_view rawString, std::int32_t fieldIndex,
                                             std::string_view fieldName, std::int32_t row,
                                             std::string_view excelName) const {
    const std::string cell = Host::ReplaceAll(rawString, "\"", "");
    // Only the first key field is held to this; an empty cell in another one is left to its type's
    // parser. A cell of nothing but double quotes is empty too.
    if (cell.empty() && !m_keyFieldName.empty() && m_keyFieldName.front() == fieldName) {
        throw Host::FormatError(Host::Format("配置表{0}字段{1}是主key，不能为空，第{2}行", excelName, fieldName, row));
    }
    // The type's parser knows nothing of the cell's place, so its message is wrapped in one that
    // names sheet, field and row.
    try {
        return TraitsOf(Host::At(m_fieldType, fieldIndex)).Parse(cell);
    } catch (const Host::FormatError& error) {
        throw Host::FormatError(Host::Format("配置表{0}字段{1}第{2}行配置错误：{3}", excelName, fieldName, row, error));
    }
}

bool ExcelMetaData::IsKeyField(std::string_view fieldName) const {
    return Contains(m_keyFieldName, fieldName);
}

std::int32_t ExcelMetaData::RowNumberOf(std::size_t position) const {
    // Starts from the row that the record would have if none were skipped, then moves down one for
    // each skipped row at or above it. With rows 6 and 8 skipped, position 1 starts at 7, goes to
    // 8 for row 6 and to 9 for row 8. In descending order the 8 would be passed over and the
    // result would be wrong.
    auto number = static_cast<std::int32_t>(CONTENT_START_ROW + 1 + position);
    for (const std::int32_t skipped : _skippedRows) {
        number += skipped <= number ? 1 : 0;
    }
    return number;
}

}  // namespace ExcelModel
