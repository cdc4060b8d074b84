#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Host/System/Enum.h"

namespace ExcelModel {

/// The type of a column.
enum class EnumSupportFieldType : std::int32_t {
    Integer,
    IntegerArray,
    IntegerArray_2D,
    Float,
    FloatArray,
    FloatArry_2D,
    String,
    StringArray,
    StringArray_2D,
    Boolean,
    BooleanArray,
    BooleanArray_2D,
    LongInterger,
    LongIntegerArray,
    LongIntegerArray_2D,
    Fix64,  ///< Read and stored as a `float`.
};
QUOR_ENUM(EnumSupportFieldType, Integer, IntegerArray, IntegerArray_2D, Float, FloatArray, FloatArry_2D, String,
          StringArray, StringArray_2D, Boolean, BooleanArray, BooleanArray_2D, LongInterger, LongIntegerArray,
          LongIntegerArray_2D, Fix64)

/// The value of a cell: a single value, a list or a list of lists.
using FieldValue = std::variant<std::int32_t, std::vector<std::int32_t>, std::vector<std::vector<std::int32_t>>,  //
                                float, std::vector<float>, std::vector<std::vector<float>>,                       //
                                std::string, std::vector<std::string>, std::vector<std::vector<std::string>>,     //
                                bool, std::vector<bool>, std::vector<std::vector<bool>>,                          //
                                std::int64_t, std::vector<std::int64_t>, std::vector<std::vector<std::int64_t>>>;

/// All that depends on a column's type.
struct FieldTypeTraits {
    /// What a sheet's type row calls it, in lower case.
    std::string_view Keyword;

    /// What generated source calls the type, and the function that reads a value of it there.
    std::string_view TypeText;
    std::string_view ReaderFunction;

    /// Reads a cell: `1`, `{1,2}` or `{1,2}|{3}`. An empty one gives the type's default, a bad one raises a
    /// `FormatError`.
    FieldValue (*Parse)(std::string_view cell);
};

/// A value outside the enumeration raises an `ArgumentError`.
const FieldTypeTraits& TraitsOf(EnumSupportFieldType type);

}  // namespace ExcelModel
