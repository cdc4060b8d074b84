#pragma once

#include "Host/Engine/Log.h"
#include "Host/System/Format.h"

namespace QuorCommon {

class LogSelfExtension {
public:
    /// Logs the text of any value as one line of information.
    static void LogSelf(const auto& obj) { Host::Log::Info(Host::ToString(obj)); }
};

}  // namespace QuorCommon
