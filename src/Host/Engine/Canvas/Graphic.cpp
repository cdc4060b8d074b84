#include "Host/Engine/Canvas/Graphic.h"

#include "Host/Engine/SceneObject.h"

namespace Host {

Ref<RectTransform> Graphic::RectTransform() const {
    const auto rectangle = Owner()->GetComponent<Host::RectTransform>();
    return rectangle ? rectangle : Owner()->AddComponent<Host::RectTransform>();
}

void Graphic::OnPopulateMesh(std::vector<Vector2>& vertices) const {
    const auto [x, y, width, height] = RectTransform()->Rect();
    vertices = {{x, y}, {x, y + height}, {x + width, y + height}, {x + width, y}};
}

void Image::SetNativeSize() {
    if (Sprite) {
        RectTransform()->Size = Sprite->Size;
    }
}

}  // namespace Host
