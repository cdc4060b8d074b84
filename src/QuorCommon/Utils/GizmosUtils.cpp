/*
 * Builds boxes and arrows out of rectangle corners and rays for the debug drawing calls. An arrow
 * is a shaft from `pos` along `direction`, whose length is the arrow's length, plus barbs that
 * start at its tip.
 */
#include "QuorCommon/Utils/GizmosUtils.h"

#include "Host/Engine/Rendering/DebugDraw.h"
#include "QuorCommon/Utils/ArrowHead.h"
#include "QuorCommon/Utils/DebugUtils.h"

namespace QuorCommon {
namespace {

void DrawArrowEnd(Host::Vector3 pos, Host::Vector3 direction, float length, float angle) {
    for (const Host::Vector3& barb : ArrowHead(direction, length, angle)) {
        Host::Gizmos::Ray(pos + direction, barb);
    }
}

}  // namespace

void GizmosUtils::DrawBox(Host::Vector2 position, Host::Vector2 size) {
    // A size of (4, 2) gives (-2, 1). Adding it to the centre gives the top left corner, and
    // subtracting it gives the bottom right.
    const Host::Vector2 toTopLeft(-size.x / 2, size.y / 2);
    DebugUtils::DrawRect(position + toTopLeft, position - toTopLeft, Host::Color::White);
}

void GizmosUtils::DrawArrow(Host::Vector3 pos, Host::Vector3 direction, float arrowHeadLength, float arrowHeadAngle) {
    DrawArrow(pos, direction, Host::Gizmos::Color(), arrowHeadLength, arrowHeadAngle);
}

void GizmosUtils::DrawArrow(Host::Vector3 pos, Host::Vector3 direction, Host::Color color, float arrowHeadLength,
                            float arrowHeadAngle) {
    Host::Gizmos::Ray(pos, direction);
    // Set after the shaft, which therefore keeps the earlier gizmo colour.
    Host::Gizmos::SetColor(color);
    DrawArrowEnd(pos, direction, arrowHeadLength, arrowHeadAngle);
}

}  // namespace QuorCommon
