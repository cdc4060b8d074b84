#include "Host/Engine/Maths.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/trigonometric.hpp>

#include "Host/System/Format.h"

namespace Host {
namespace {

constexpr Vector3 Right(1, 0, 0);
constexpr Vector3 Up(0, 1, 0);
constexpr Vector3 Forward(0, 0, 1);

float Angle(float opposite, float adjacent) {
    return glm::degrees(std::atan2(opposite, adjacent));
}

float Pitch(Vector3 direction) {
    return Angle(-direction.y, std::hypot(direction.x, direction.z));
}

}  // namespace

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const Vector3 right = rotation * Right;
    const Vector3 up = rotation * Up;
    const Vector3 forward = rotation * Forward;
    // Looking straight up or down, turn and roll are about the same axis, and all of it counts as turn.
    const bool isVertical = std::hypot(forward.x, forward.z) < 1e-4f;
    Vector3 angles = isVertical ? Vector3(Pitch(forward), Angle(-right.z, right.x), 0)
                                : Vector3(Pitch(forward), Angle(forward.x, forward.z), Angle(right.y, up.y));
    for (int axis = 0; axis < 3; ++axis) {
        // A rounding error just below 0 must not come out as a whole turn.
        angles[axis] = std::abs(angles[axis]) < 1e-4f ? 0 : WrapDegrees(angles[axis]);
    }
    return angles;
}

Quaternion LookRotation(Vector3 direction) {
    const bool hasHeading = direction.x != 0 || direction.z != 0;
    return Euler({Pitch(direction), hasHeading ? Angle(direction.x, direction.z) : 0, 0});
}

float WrapDegrees(float degrees) {
    return std::clamp(degrees - std::floor(degrees / 360) * 360, 0.0f, 360.0f);
}

bool Rect::Contains(Vector2 point) const {
    return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
}

std::string Rect::ToString() const {
    return Format("(x:{0}, y:{1}, width:{2}, height:{3})", X, Y, Width, Height);
}

}  // namespace Host
