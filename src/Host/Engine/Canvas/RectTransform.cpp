#include "Host/Engine/Canvas/RectTransform.h"

#include "Host/Engine/SceneObject.h"

namespace Host {

Rect RectTransform::Rect() const {
    return {-Pivot.x * Size.x, -Pivot.y * Size.y, Size.x, Size.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(Owner()->LocalPosition) - AnchorInParent();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Owner()->LocalPosition = Vector3(AnchorInParent() + position, Owner()->LocalPosition.z);
}

Vector2 RectTransform::AnchorInParent() const {
    const auto& parent = Owner()->Parent();
    const auto frame = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return frame ? (Anchor - frame->Pivot) * frame->Size : Vector2(0);
}

}  // namespace Host
