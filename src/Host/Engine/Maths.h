#pragma once

#include <string>

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace Host {

// x is right, y is up and z is forward. GLM leaves a default-made value undefined, so always give one a value.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

inline const Quaternion NoRotation(1, 0, 0, 0);

/// The rotation by these degrees about z, then x, then y. A positive x pitches down, a positive y turns right.
Quaternion Euler(Vector3 degrees);

/// Degrees from 0 to 360 that `Euler` turns back into the rotation.
Vector3 EulerAngles(Quaternion rotation);

/// Turns forward into the direction, keeping upright. A direction of no length gives no rotation.
Quaternion LookRotation(Vector3 direction);

/// The same angle from 0 to 360 degrees.
float WrapDegrees(float degrees);

/// A rectangle by its corner of least x and y, and its size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool Contains(Vector2 point) const;
    std::string ToString() const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Host
