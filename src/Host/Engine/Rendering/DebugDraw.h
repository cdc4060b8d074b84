#pragma once

#include <vector>

#include "Host/Engine/Maths.h"
#include "Host/Engine/Rendering/Color.h"

namespace Host {

struct DebugLine {
    Vector3 From{0};
    Vector3 To{0};
    Host::Color Color;

    friend bool operator==(const DebugLine&, const DebugLine&) = default;
};

/// Lines for an editor's view of the scene. They last for one frame.
class DebugDraw {
public:
    static void Line(Vector3 from, Vector3 to, Color color = Color::White);
    static void Ray(Vector3 from, Vector3 direction, Color color = Color::White) {
        Line(from, from + direction, color);
    }

    /// For the engine's owner: the lines since the latest frame began, gizmos included.
    static const std::vector<DebugLine>& Drawn();
};

/// Debug lines in a current colour, which is white at first.
class Gizmos {
public:
    static Host::Color Color();
    static void SetColor(Host::Color color);
    static void Ray(Vector3 from, Vector3 direction) { DebugDraw::Ray(from, direction, Color()); }
};

}  // namespace Host
