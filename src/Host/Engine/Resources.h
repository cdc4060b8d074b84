#pragma once

#include <string>

#include "Host/Engine/Object.h"

namespace Host {

/// The assets that are built into the application, by their path without an extension.
class Resources {
public:
    /// For the engine's owner, who stands in for the build.
    static void Add(std::string path, Ref<Object> asset);

    /// None when there is no such resource.
    static Ref<Object> Load(const std::string& path);
};

}  // namespace Host
