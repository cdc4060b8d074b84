#pragma once

#include <string>

#include "QuorVersionFlow/VersionObject.h"
#include "QuorVersionFlow/VersionScreen.h"

namespace QuorCommon::Detail {

/// Tells the player that a new package is needed and leads the way to it, or quits when no way is known.
Task<> ForceUpdate(VersionObject newest, std::string channelTag, VersionScreen screen);

}  // namespace QuorCommon::Detail
