#include "Host/Engine/Layers.h"

#include <algorithm>
#include <array>

#include "Host/Engine/Engine.h"
#include "Host/System/Errors.h"

namespace Host {
namespace {

struct LayerTable {
    std::array<std::optional<std::string>, Layers::Count> Names{"Default"};
};

}  // namespace

void Layers::SetName(int layer, std::string name) {
    At(EngineState<LayerTable>().Names, layer) = std::move(name);
}

std::optional<int> Layers::Find(const std::string& name) {
    const auto& names = EngineState<LayerTable>().Names;
    const auto found = std::find(names.begin(), names.end(), name);
    return found != names.end() ? std::optional(static_cast<int>(found - names.begin())) : std::nullopt;
}

}  // namespace Host
