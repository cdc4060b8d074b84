#pragma once

#include <vector>

#include "Host/Engine/Component.h"
#include "Host/Engine/Maths.h"
#include "Host/Engine/Rendering/Material.h"
#include "Host/Engine/Rendering/Texture.h"

namespace Host {

/// Shows its object in the world.
class Renderer : public Component {
public:
    std::vector<Ref<Host::Material>> SharedMaterials;

    /// Values that hold for this renderer alone, over those of its materials.
    MaterialPropertyBlock PropertyBlock;
    QUOR_SETTINGS(Component, SharedMaterials)

    /// The first of the shared materials, or none.
    Ref<Host::Material> Material() const;
    void SetMaterial(Ref<Host::Material> material);
};

class SpriteRenderer : public Renderer {
public:
    Ref<Host::Sprite> Sprite;
    QUOR_SETTINGS(Renderer, Sprite)
};

/// Shows a streak through the last places where its object ended a frame.
class TrailRenderer : public Renderer {
public:
    static constexpr std::size_t MaxPoints = 64;

    /// The oldest first.
    const std::vector<Vector3>& Points() const { return _points; }
    void Clear() { _points.clear(); }

protected:
    void LateUpdate() override;

private:
    std::vector<Vector3> _points;
};

}  // namespace Host
