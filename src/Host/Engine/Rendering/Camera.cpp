#include "Host/Engine/Rendering/Camera.h"

#include <cmath>

#include <glm/ext/quaternion_common.hpp>
#include <glm/trigonometric.hpp>

#include "Host/Engine/Device.h"
#include "Host/Engine/SceneObject.h"
#include "Host/System/Errors.h"

namespace Host {
namespace {

Vector2 ScreenCenter() {
    return Vector2(Device::Current().ScreenWidth, Device::Current().ScreenHeight) / 2.0f;
}

}  // namespace

Ref<Camera> Camera::FindWithTag(std::string_view tag) {
    const auto object = SceneObject::FindWithTag(tag);
    return object ? object->GetComponent<Camera>() : nullptr;
}

Ref<Camera> Camera::RequireMain() {
    const auto camera = Main();
    return Require(camera, "The main camera");
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 seen = glm::inverse(Owner()->Rotation()) * (point - Owner()->Position());
    const float scale = UnitsPerPixel(seen.z);
    return {ScreenCenter() + (scale != 0 ? Vector2(seen) / scale : Vector2(0)), seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Vector3 seen((Vector2(point) - ScreenCenter()) * UnitsPerPixel(point.z), point.z);
    return Owner()->Position() + Owner()->Rotation() * seen;
}

float Camera::UnitsPerPixel(float depth) const {
    const float halfHeight = Orthographic ? OrthographicSize : depth * std::tan(glm::radians(FieldOfView) / 2);
    return halfHeight / ScreenCenter().y;
}

}  // namespace Host
