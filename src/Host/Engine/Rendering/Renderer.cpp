#include "Host/Engine/Rendering/Renderer.h"

#include "Host/Engine/SceneObject.h"

namespace Host {

Ref<Material> Renderer::Material() const {
    return SharedMaterials.empty() ? nullptr : SharedMaterials.front();
}

void Renderer::SetMaterial(Ref<Host::Material> material) {
    (SharedMaterials.empty() ? SharedMaterials.emplace_back() : SharedMaterials.front()) = material;
}

void TrailRenderer::LateUpdate() {
    if (const Vector3 position = Owner()->Position(); _points.empty() || _points.back() != position) {
        _points.push_back(position);
    }
    if (_points.size() > MaxPoints) {
        _points.erase(_points.begin());
    }
}

}  // namespace Host
