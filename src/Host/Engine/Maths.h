#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace Host {

// x is right, y is up and z is forward. GLM leaves a default-made value undefined, so always give one a value.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

inline const Quaternion NoRotation(1, 0, 0, 0);

}  // namespace Host
