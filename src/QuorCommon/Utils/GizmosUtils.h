#pragma once

#include "Host/Engine/Maths.h"
#include "Host/Engine/Rendering/Color.h"

namespace QuorCommon {

/// Boxes and arrows for an editor's view of the scene.
class GizmosUtils {
public:
    /// Centred on `position` at z = 0, in the default line colour.
    static void DrawBox(Host::Vector2 position, Host::Vector2 size);

    /// In the current gizmo colour.
    static void DrawArrow(Host::Vector3 pos, Host::Vector3 direction, float arrowHeadLength = 0.25f,
                          float arrowHeadAngle = 20);

    /// The head is drawn in `color`, which stays the gizmo colour.
    static void DrawArrow(Host::Vector3 pos, Host::Vector3 direction, Host::Color color, float arrowHeadLength = 0.25f,
                          float arrowHeadAngle = 20);
};

}  // namespace QuorCommon
