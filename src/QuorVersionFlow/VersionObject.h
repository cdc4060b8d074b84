#pragma once

#include <cstdint>
#include <string>

#include "Host/System/Enum.h"

namespace QuorCommon {

/// A version such as "1.4.2.7": the package's base version and the patch level on top of it.
class VersionObject {
public:
    /// A text that does not begin with four dot-separated integers is logged and raises a `FormatError`.
    explicit VersionObject(std::string versionStr);

    std::int32_t MainCode = 0;
    std::int32_t SubCode = 0;
    std::int32_t MainPatchCode = 0;
    std::int32_t SubPatchCode = 0;

    std::string BaseVersionStr() const;
    bool IsBaseVersion() const { return MainPatchCode == 0 && SubPatchCode == 0; }

    /// Whether any of the four numbers is greater than the other's. This is no order: two versions can each be beyond
    /// the other.
    bool IsBeyond(const VersionObject& other) const;

    /// The text exactly as it was given, a line break included. Addresses are made of it.
    const std::string& ToString() const { return _versionStr; }

private:
    std::string _versionStr;
};

/// The version in effect on the device.
struct LocalVersionInfo {
    VersionObject Obj;
    bool IsFromPatch = false;
};

enum class VersionCompareResult { Success = 0, OptionalPatch = 1, ForcePatch = 2, ForceUpdate = 3, UninstallPatch = 4 };
QUOR_ENUM(VersionCompareResult, Success, OptionalPatch, ForcePatch, ForceUpdate, UninstallPatch)

}  // namespace QuorCommon
