#pragma once

#include <vector>

#include "QuorCommon/Utils/AssemblyUtils.h"

namespace QuorCommon {

/// The classes of the common library, with which the table of `AssemblyUtils` begins.
std::vector<TypeEntry> CommonTypes();

}  // namespace QuorCommon
