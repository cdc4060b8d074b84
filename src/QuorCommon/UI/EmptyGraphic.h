#pragma once

#include <vector>

#include "Host/Engine/Canvas/Graphic.h"

namespace QuorCommon {

/// Catches the pointer and draws nothing.
class EmptyGraphic : public Host::Graphic {
public:
    void OnPopulateMesh(std::vector<Host::Vector2>& vertices) const override { vertices.clear(); }
};

}  // namespace QuorCommon
