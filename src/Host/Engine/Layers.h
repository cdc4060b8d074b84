#pragma once

#include <optional>
#include <string>

namespace Host {

/// The names of the 32 layers that scene objects lie on. At first only layer 0 has one: "Default".
class Layers {
public:
    static constexpr int Count = 32;

    /// For the engine's owner, who stands in for the project's settings.
    static void SetName(int layer, std::string name);

    static std::optional<int> Find(const std::string& name);
};

}  // namespace Host
