#pragma once

#include <vector>

#include "Host/Engine/Canvas/RectTransform.h"
#include "Host/Engine/Rendering/Material.h"
#include "Host/Engine/Rendering/Texture.h"

namespace Host {

/// Something that the canvas interface shows. While it is enabled, the pointer hits its rectangle.
class Graphic : public Component {
public:
    Host::Color Color = Host::Color::White;
    Ref<Host::Material> Material;
    QUOR_SETTINGS(Component, Color, Material)

    /// Its object's rectangle, which is added when there is none.
    Ref<Host::RectTransform> RectTransform() const;

    /// Replaces the vertices by the graphic's geometry. Unless overridden, that is the corners of its rectangle.
    virtual void OnPopulateMesh(std::vector<Vector2>& vertices) const;
};

class Image : public Graphic {
public:
    Ref<Host::Sprite> Sprite;
    QUOR_SETTINGS(Graphic, Sprite)

    /// Gives the rectangle the sprite's size, when there is a sprite.
    void SetNativeSize();
};

}  // namespace Host
