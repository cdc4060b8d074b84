#pragma once

#include <map>
#include <string>
#include <variant>

#include "Host/Engine/Object.h"
#include "Host/Engine/Rendering/Color.h"

namespace Host {

/// An asset that is known by its name. A bundle may bring a copy of its own under the name of a built-in one.
class Shader final : public Object {
public:
    /// For the engine's owner, who stands in for the build.
    static Ref<Shader> AddBuiltIn(const std::string& name);

    /// The built-in shader of that name, or none.
    static Ref<Shader> Find(const std::string& name);
};

/// Values for a shader's properties, by name.
using MaterialPropertyBlock = std::map<std::string, std::variant<float, Color>>;

/// An asset: a shader and the values that it draws with.
class Material final : public Object {
public:
    explicit Material(Ref<Host::Shader> shader = {}) : Shader(shader) {}

    Ref<Host::Shader> Shader;
    MaterialPropertyBlock Properties;
};

}  // namespace Host
