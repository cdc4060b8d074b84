#include "QuorCommon/Pools/MaterialPool.h"

#include "Host/Engine/Canvas/Graphic.h"
#include "Host/Engine/Rendering/Renderer.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace QuorCommon {

void MaterialPool::Apply(const Ref<Host::Renderer>& renderer, std::shared_ptr<const IMaterialProperties> properties) {
    renderer->SetMaterial(GetMaterial(properties));
    if (properties->UsePropertyBlock()) {
        properties->UpdatePropertyBlock(_block);
        renderer->PropertyBlock = _block;
    }
}

void MaterialPool::Apply(const Ref<Host::Graphic>& graphic, std::shared_ptr<const IMaterialProperties> properties) {
    graphic->Material = GetMaterial(properties);
    if (properties->UsePropertyBlock()) {
        throw Host::NotImplementedError();
    }
}

void MaterialPool::Clear() {
    for (const Entry& entry : std::exchange(_materials, {})) {
        Host::DestroyImmediate(entry.Material);
    }
}

Ref<Host::Material> MaterialPool::GetMaterial(const std::shared_ptr<const IMaterialProperties>& properties) {
    Host::Require(properties, "The material's properties");
    for (const Entry& entry : _materials) {
        if (entry.Material && entry.Properties->CheckMaterial(*properties)) {
            return entry.Material;
        }
    }
    Ref<Host::Material> material = properties->MakeMaterial(Host::Format("MatPool_{0}", Count()));
    // The same key is still there when somebody else destroyed its material.
    std::erase_if(_materials, [&](const Entry& entry) { return entry.Properties == properties && !entry.Material; });
    _materials.push_back({properties, material});
    return material;
}

}  // namespace QuorCommon
