#pragma once

#include <string>

#include "Host/Engine/Engine.h"

namespace QuorCommon {

/// What the build is for, and where its files are.
class ApplicationUtils {
public:
    static Host::RuntimePlatform Platform() { return Host::Engine::Current().Options().Platform; }

    /// The folder of the read-only files inside the installed package.
    static std::string StreamingAssetsPath() { return Host::Engine::Current().Options().DataPath + "!assets"; }
};

}  // namespace QuorCommon
