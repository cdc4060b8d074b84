#include "Host/Engine/Rendering/DebugDraw.h"

#include "Host/Engine/FrameState.h"

namespace Host {
namespace {

struct Drawing {
    std::vector<DebugLine> Lines;
};

struct GizmoPen {
    Host::Color Color = Color::White;
};

}  // namespace

void DebugDraw::Line(Vector3 from, Vector3 to, Color color) {
    FrameState<Drawing>().Lines.push_back({from, to, color});
}

const std::vector<DebugLine>& DebugDraw::Drawn() {
    return FrameState<Drawing>().Lines;
}

Color Gizmos::Color() {
    return EngineState<GizmoPen>().Color;
}

void Gizmos::SetColor(Host::Color color) {
    EngineState<GizmoPen>().Color = color;
}

}  // namespace Host
