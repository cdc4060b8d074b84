#pragma once

#include <string_view>

#include "ExcelModelBase/ConfigKey.h"

namespace ExcelModelBase {

/// The base of every config record: one class a sheet, one object a row.
class ConfigBase {
public:
    virtual ~ConfigBase() = default;

    /// The value of the key field whose lower-case name is `keyName`, or null when no key field has that name.
    virtual ConfigKey GetKey(std::string_view keyName) const = 0;

protected:
    ConfigBase() = default;
};

}  // namespace ExcelModelBase
