/*
 * Finds or makes the material for a set of properties and puts it on a renderer or a graphic.
 * `GetMaterial` searches the entries in order and adds one when none matches. Both `Apply` methods
 * start a watch on the pool's lifetime before they first call the properties, and members are used
 * afterwards only while it has not ended.
 */
#include "QuorCommon/Pools/MaterialPool.h"

#include "Host/Engine/Canvas/Graphic.h"
#include "Host/Engine/Rendering/Renderer.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace QuorCommon {

// The game's properties may apply, clear or destroy this pool from any of their calls.

void MaterialPool::Apply(const Ref<Host::Renderer>& renderer, std::shared_ptr<const IMaterialProperties> properties) {
    const Lifetime::Watch watch(_lifetime);
    const Ref<Host::Material> material = GetMaterial(properties, watch);
    if (watch.HasEnded()) {
        return;
    }
    renderer->SetMaterial(material);
    // The watch is asked second because `UsePropertyBlock` may itself destroy the pool, and
    // `_block` with it.
    if (properties->UsePropertyBlock() && !watch.HasEnded()) {
        properties->UpdatePropertyBlock(_block);
        if (!watch.HasEnded()) {
            renderer->PropertyBlock = _block;
        }
    }
}

void MaterialPool::Apply(const Ref<Host::Graphic>& graphic, std::shared_ptr<const IMaterialProperties> properties) {
    const Lifetime::Watch watch(_lifetime);
    const Ref<Host::Material> material = GetMaterial(properties, watch);
    if (watch.HasEnded()) {
        return;
    }
    graphic->Material = material;
    if (properties->UsePropertyBlock()) {
        throw Host::NotImplementedError();
    }
}

void MaterialPool::Clear() {
    // The list is emptied before anything is destroyed, so a call that reaches the pool meanwhile
    // finds no dying material and cannot disturb this loop.
    for (const Entry& entry : std::exchange(_materials, {})) {
        Host::DestroyImmediate(entry.Material);
    }
}

Ref<Host::Material> MaterialPool::GetMaterial(const std::shared_ptr<const IMaterialProperties>& properties,
                                              const Lifetime::Watch& watch) {
    Host::Require(properties, "The material's properties");
    // By position, and through a copy that keeps the key alive while it checks.
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        const Entry entry = _materials[i];
        // An entry whose material was destroyed elsewhere is passed over. A match can be returned
        // without asking the watch, since `entry` is a local copy; the callers ask it next.
        if (entry.Material && entry.Properties->CheckMaterial(*properties)) {
            return entry.Material;
        }
        if (watch.HasEnded()) {
            return {};
        }
    }
    // Named after the current number of entries, so with two of them the new one is "MatPool_2".
    // The numbering starts again after `Clear`, so names are not unique keys.
    Ref<Host::Material> material = properties->MakeMaterial(Host::Format("MatPool_{0}", Count()));
    if (!watch.HasEnded()) {
        // The same key is still there when somebody else destroyed its material.
        std::erase_if(_materials,
                      [&](const Entry& entry) { return entry.Properties == properties && !entry.Material; });
        _materials.push_back({properties, material});
    }
    return material;
}

}  // namespace QuorCommon
