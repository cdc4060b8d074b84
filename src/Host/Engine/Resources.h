#pragma once

#include <string>

#include "Host/Engine/Object.h"
#include "Host/Engine/Task.h"

namespace Host {

/// The assets that are built into the application, by their path without an extension.
class Resources {
public:
    /// For the engine's owner, who stands in for the build.
    static void Add(std::string path, Ref<Object> asset);

    /// None when there is no such resource.
    static Ref<Object> Load(const std::string& path);

    /// The same, answered in the next frame.
    static Task<Ref<Object>> LoadAsync(std::string path);
};

}  // namespace Host
