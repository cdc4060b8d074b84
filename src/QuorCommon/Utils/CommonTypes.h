#pragma once

#include <vector>

#include "QuorCommon/Utils/AssemblyUtils.h"

namespace QuorCommon {

/// The classes of the common library, templates aside, with which the table of `AssemblyUtils` begins. A new class
/// needs a line in this list to be found at run time.
std::vector<TypeEntry> CommonTypes();

}  // namespace QuorCommon
