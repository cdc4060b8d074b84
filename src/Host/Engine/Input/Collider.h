#pragma once

#include "Host/Engine/Component.h"

namespace Host {

/// A ball around its object's position that the pointer hits through the main camera.
class Collider : public Component {
public:
    float Radius = 0.5f;  ///< In world units.
    QUOR_SETTINGS(Component, Radius)
};

}  // namespace Host
