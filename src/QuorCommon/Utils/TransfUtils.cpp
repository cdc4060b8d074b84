/*
 * Moves numbers, angles and points toward targets and converts between directions, headings and
 * rotations. The smooth steps derive a step size from the distance left and hand it to the plain
 * steps, which stop at the target. Angle steps walk from 0 to the shortest offset and add the
 * result to the start. Rotation tables are kept for each axis in the engine state, and baking them
 * is optional, because an empty table falls back to direct computation.
 */
#include "QuorCommon/Utils/TransfUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Rendering/Camera.h"
#include "Host/Engine/SceneObject.h"
#include "Host/System/Numbers.h"

namespace QuorCommon {
namespace {

using Host::Quaternion;
using Host::Vector3;

enum Axis { X, Y, Z };

struct BakedRotations {
    std::array<std::vector<Quaternion>, 3> ByAxis;  ///< Empty until baked.
};

Vector3 UnitOrZero(Vector3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector3(0);
}

float AngleBetween(Vector3 a, Vector3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where `acos` has no result, so it is clamped. A
    // vector of almost no length gives 0 rather than a division by zero.
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float SmoothStepSize(float distance, float standStep, float standDistance, float minStepRatio) {
    // With a `standStep` of 1 at a distance of 4, a distance of 2 gives 0.5. The minimum ratio
    // keeps the steps from shrinking without end. When both distances are 0, `fmax` drops the NaN
    // and takes the ratio.
    return std::fmax(distance / standDistance, minStepRatio) * standStep;
}

Quaternion RotationAbout(Axis axis, float degrees) {
    Vector3 angles(0);
    angles[axis] = degrees;
    return Host::Euler(angles);
}

void Bake(Axis axis) {
    auto& table = Host::EngineState<BakedRotations>().ByAxis[axis];
    // The table's size is the next degree to add, so each index equals its angle and baking again
    // adds nothing.
    while (table.size() < TransfUtils::BakeCount) {
        table.push_back(RotationAbout(axis, static_cast<float>(table.size())));
    }
}

Quaternion ToQuater(Axis axis, float degrees, bool fromCache) {
    if (fromCache) {
        if (const auto& table = Host::EngineState<BakedRotations>().ByAxis[axis]; !table.empty()) {
            // Wrapping brings any angle into the table's range: -90 reads entry 270.
            return table[Host::Truncate<std::size_t>(std::nearbyint(Host::WrapDegrees(degrees)))];
        }
    }
    return RotationAbout(axis, degrees);
}

}  // namespace

// From (0, 0, 0) to (10, 0, 0) with a height of 0.5, the control point is (5, 5, 0) and the launch
// angle 45. `_angle` reads `_bezierPos`, so that field must stay declared before it.
TransfUtils::QuadraticBezierCurve::QuadraticBezierCurve(Vector3 from, Vector3 to, float height)
    : _from(from),
      _to(to),
      _bezierPos((from + to) / 2.0f + Vector3(0, glm::distance(from, to) * height, 0)),
      _angle(AngleBetween(to - from, _bezierPos - from)) {}

Vector3 TransfUtils::QuadraticBezierCurve::EvaluatePos(float t) const {
    // The curve passes below its control point: halfway, the arc above has a height of 2.5, not 5.
    return (1 - t) * (1 - t) * _from + 2 * (1 - t) * t * _bezierPos + t * t * _to;
}

float TransfUtils::QuadraticBezierCurve::EvaluateAngle(float t) const {
    return std::clamp(t, 0.0f, 1.0f) * 2 * _angle - _angle;
}

float TransfUtils::LinearStep(float from, float to, float step) {
    // The direction comes from the two values, so `step` is a size. A negative one moves away from
    // the target.
    return to >= from ? std::min(from + step, to) : std::max(from - step, to);
}

float TransfUtils::SmoothStep(float from, float to, float standStep, float standDistance, float minStepRatio) {
    return LinearStep(from, to, SmoothStepSize(std::abs(to - from), standStep, standDistance, minStepRatio));
}

float TransfUtils::AngleOffset(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20. From 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Host::WrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float TransfUtils::AngleDistance(float from, float to) {
    return std::abs(AngleOffset(from, to));
}

float TransfUtils::DegreesStep(float from, float to, float step) {
    // From 350 to 10, a step of 5 gives 355 and a step of 30 stops at 370, the same heading as 10.
    return from + LinearStep(0, AngleOffset(from, to), step);
}

float TransfUtils::DegreesStepRatio(float from, float to, float ratio) {
    return from + AngleOffset(from, to) * ratio;
}

float TransfUtils::DegreesStepSmoothly(float from, float to, float standStep, float standDistance, float minStepRatio) {
    return from + SmoothStep(0, AngleOffset(from, to), standStep, standDistance, minStepRatio);
}

Vector3 TransfUtils::Step(Vector3 from, Vector3 to, float step) {
    // The last step lands on `to` itself. Equal points with a step of 0 reach the other branch,
    // where the zero unit vector avoids a division by zero.
    return glm::distance(from, to) < step ? to : from + UnitOrZero(to - from) * step;
}

Vector3 TransfUtils::StepSmoothly(Vector3 from, Vector3 to, float standStep, float standDistance, float minStepRatio) {
    return Step(from, to, SmoothStepSize(glm::distance(from, to), standStep, standDistance, minStepRatio));
}

float TransfUtils::SimpleMagnitude(Vector3 a) {
    return std::abs(a.x) + std::abs(a.y) + std::abs(a.z);
}

void TransfUtils::LookAtDirection(const Ref<SceneObject>& node, Vector3 direction) {
    if (direction != Vector3(0)) {
        node->SetRotation(Host::LookRotation(direction));
    }
}

float TransfUtils::DirToAngle(Vector3 v) {
    // x comes first, so that +z is 0 and +x is 90. The y part is ignored.
    return glm::degrees(std::atan2(v.x, v.z));
}

Vector3 TransfUtils::AngleToDir(float angle) {
    // Once the Y axis is baked, the heading snaps to a whole degree: 44.7 gives the direction of
    // 45.
    return ToQuaterY(angle, true) * Vector3(0, 0, 1);
}

glm::mat4 TransfUtils::CreateOthoProjectionMatrix(Vector3 dir) {
    const Vector3 normal = UnitOrZero(dir);
    // Subtracts the part along the normal: with `dir` (0, 2, 0), the point (3, 4, 5) becomes (3,
    // 0, 5). A `dir` of no length gives the identity.
    return glm::mat4(glm::mat3(1) - glm::outerProduct(normal, normal));
}

float TransfUtils::GetCurWorldScreenAngle(Vector3 normalDir) {
    const auto camera = Host::Camera::RequireMain();
    // The camera maps points, not directions, so the direction is taken as the difference between
    // two mapped points, the second being the world's origin.
    return DirToAngle(camera->WorldToScreenPoint(normalDir) - camera->WorldToScreenPoint(Vector3(0)));
}

void TransfUtils::BakeQuaterX() {
    Bake(X);
}

void TransfUtils::BakeQuaterY() {
    Bake(Y);
}

void TransfUtils::BakeQuaterZ() {
    Bake(Z);
}

void TransfUtils::BakeAllQuaterion() {
    for (const Axis axis : {X, Y, Z}) {
        Bake(axis);
    }
}

Quaternion TransfUtils::ToQuaterX(float degress, bool fromCache) {
    return ToQuater(X, degress, fromCache);
}

Quaternion TransfUtils::ToQuaterY(float degress, bool fromCache) {
    return ToQuater(Y, degress, fromCache);
}

Quaternion TransfUtils::ToQuaterZ(float degress, bool fromCache) {
    return ToQuater(Z, degress, fromCache);
}

}  // namespace QuorCommon
