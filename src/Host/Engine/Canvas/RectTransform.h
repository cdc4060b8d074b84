#pragma once

#include "Host/Engine/Component.h"
#include "Host/Engine/Maths.h"

namespace Host {

/// Makes its object a rectangle of the canvas interface, where a world unit is a screen pixel.
class RectTransform : public Component {
public:
    Vector2 Size{100};

    /// Where in this rectangle the object's origin lies, and where in its parent's it is anchored: from (0, 0) at the
    /// bottom left to (1, 1) at the top right.
    Vector2 Pivot{0.5f};
    Vector2 Anchor{0.5f};
    QUOR_SETTINGS(Component, Size, Pivot, Anchor)

    /// In the object's own space.
    Host::Rect Rect() const;

    /// The object's local position, counted from its anchor. Setting it keeps the local z.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

private:
    Vector2 AnchorInParent() const;
};

}  // namespace Host
