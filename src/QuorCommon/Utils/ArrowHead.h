#pragma once

#include <array>

#include "Host/Engine/Maths.h"

namespace QuorCommon {

/// The barbs of an arrow, as rays from its tip: two in its vertical plane, then two in its horizontal one.
inline std::array<Host::Vector3, 4> ArrowHead(Host::Vector3 direction, float length, float angle) {
    const auto barb = [along = Host::LookRotation(direction), length](float pitch, float turn) {
        return along * Host::Euler({pitch, turn, 0}) * Host::Vector3(0, 0, -length);
    };
    return {barb(angle, 0), barb(-angle, 0), barb(0, angle), barb(0, -angle)};
}

}  // namespace QuorCommon
