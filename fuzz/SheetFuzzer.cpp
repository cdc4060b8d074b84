/*
 * Builds a sheet from the input, parses it, and checks that no unmarked row is lost and that
 * records match the fields. The code generators and the validator then run on the parsed result.
 */
#include <algorithm>

#include "ExcelModelBase/ExcelObjectGenerator.h"
#include "Fuzzing.h"

using ExcelModel::ExcelMetaData;
using ExcelModel::ExcelObjectGenerator;

// The input has a row a line and tabs between the cells. A '~' stands for a line break inside a cell.
void Fuzz(std::string_view input) {
    ExcelModel::Sheet sheet;
    for (const std::string& line : Host::Split(input, '\n')) {
        // Lines are split before '~' is replaced, so the new line break stays inside its cell.
        sheet.push_back(Host::Split(Host::ReplaceAll(line, "~", "\n"), '\t'));
    }
    const auto meta = ExcelMetaData::Parse("Fuzz", sheet, "cn");

    // Counts a row with "skip" in any cell, even one that the parser keeps, so the sum below may
    // exceed the sheet's size but must not fall short.
    const auto mayBeSkipped =
        std::ranges::count_if(sheet, [](auto& row) { return std::ranges::count(row, "skip") > 0; });
    Expect(ExcelMetaData::CONTENT_START_ROW + std::ssize(meta.m_parsedFieldContent) + mayBeSkipped >= std::ssize(sheet),
           "no row is lost without a mark");
    for (const ExcelMetaData::Row& row : meta.m_parsedFieldContent) {
        Expect(row.size() == meta.m_fieldName.size(), "each record has a value for each field");
    }

    const bool hasFields = !meta.m_fieldName.empty();
    Expect(ExcelObjectGenerator::GeneratCodeString(meta, "Fuzz").has_value() == hasFields &&
               ExcelObjectGenerator::GenerateHotfixCodeString(meta, "Fuzz").has_value() == hasFields,
           "each sheet with fields has its classes");
    ExcelObjectGenerator::GenerateLogicConfigManagerString({{"Fuzz", meta}});
    meta.CheckDataValid("Fuzz");
}
