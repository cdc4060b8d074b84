#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Host/Engine/Rendering/Material.h"
#include "QuorCommon/Helpers/Lifetime.h"
#include "QuorCommon/HostTypes.h"

namespace Host {

class Graphic;
class Renderer;

}  // namespace Host

namespace QuorCommon {

/// The game's description of a material.
class IMaterialProperties {
public:
    virtual ~IMaterialProperties() = default;

    /// Whether both describe the same material.
    virtual bool CheckMaterial(const IMaterialProperties& other) const = 0;
    virtual Ref<Host::Material> MakeMaterial(const std::string& matName) const = 0;

    /// The properties read back from a material.
    virtual std::shared_ptr<IMaterialProperties> FillWithMaterial(const Ref<Host::Material>& material) = 0;

    /// Whether some values are set on each renderer, apart from the material.
    virtual bool UsePropertyBlock() const = 0;
    virtual void UpdatePropertyBlock(Host::MaterialPropertyBlock& block) const = 0;
};

/// Shares one material among all that ask for the same properties. The properties' calls may use the pool, and even
/// destroy it: then the call that they interrupt applies nothing.
class MaterialPool {
public:
    void Apply(const Ref<Host::Renderer>& renderer, std::shared_ptr<const IMaterialProperties> properties);

    /// Properties that use a property block raise a `NotImplementedError`, once the graphic has its material.
    void Apply(const Ref<Host::Graphic>& graphic, std::shared_ptr<const IMaterialProperties> properties);

    /// Destroys the materials at once.
    void Clear();

    int Count() const { return static_cast<int>(_materials.size()); }

private:
    struct Entry {
        std::shared_ptr<const IMaterialProperties> Properties;
        Ref<Host::Material> Material;
    };

    /// None when the pool has been destroyed meanwhile.
    Ref<Host::Material> GetMaterial(const std::shared_ptr<const IMaterialProperties>& properties,
                                    const Lifetime::Watch& watch);

    std::vector<Entry> _materials;
    Host::MaterialPropertyBlock _block;
    Lifetime _lifetime;
};

}  // namespace QuorCommon
