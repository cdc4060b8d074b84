/*
 * Drags an object across a horizontal plane. The press records the plane's height, the pixel
 * offset between pointer and object, and the tangent of the camera's pitch; drag events reuse
 * these values until the release.
 */
#include "QuorCommon/UI/DragWithConstantY.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "Host/Engine/Rendering/Camera.h"
#include "Host/Engine/SceneObject.h"

namespace QuorCommon {

void DragWithConstantY::OnMouseDown(const Host::PointerEventData& eventData) {
    const auto camera = Host::Camera::RequireMain();
    const Host::Vector3 position = Owner()->Position();
    const Host::Vector3 onScreen = camera->WorldToScreenPoint(position);
    isDown = true;
    worldY = position.y;
    offsetX = eventData.Position.x - onScreen.x;
    offsetY = eventData.Position.y - onScreen.y;
    tanA = std::tan(glm::radians(Host::EulerAngles(camera->Owner()->Rotation()).x));
    // The local copy keeps the handler alive even if its callback replaces the field.
    if (const auto told = handler) {
        told->OnActionMouseDown(Owner());
    }
}

void DragWithConstantY::OnMouseDrag(const Host::PointerEventData& eventData) {
    if (!isDown) {
        return;
    }
    const float z = Owner()->Position().z;
    // At a pitch of 45 degrees tanA is 1, so a point 3 above worldY moves 3 toward negative z to
    // reach the plane.
    const Host::Vector3 p = Host::Camera::RequireMain()->ScreenToWorldPoint(
        {eventData.Position.x - offsetX, eventData.Position.y - offsetY, z});
    // A level camera sees the plane edge-on, so the pointer says nothing about z.
    Owner()->SetPosition({p.x, worldY, tanA != 0 ? p.z + (worldY - p.y) / tanA : z});
}

void DragWithConstantY::OnMouseUp(const Host::PointerEventData&) {
    if (const auto told = handler; std::exchange(isDown, false) && told) {
        told->OnActionMouseUp(Owner());
    }
}

}  // namespace QuorCommon
