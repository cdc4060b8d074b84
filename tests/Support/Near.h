#pragma once

#include <ostream>

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "Host/Engine/Maths.h"

namespace glm {

inline void PrintTo(const Host::Vector3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm

namespace Support {

/// Matches a vector within a thousandth of this one.
MATCHER_P3(IsNear, x, y, z, "") {
    return glm::distance(arg, Host::Vector3(x, y, z)) < 0.001f;
}

}  // namespace Support
