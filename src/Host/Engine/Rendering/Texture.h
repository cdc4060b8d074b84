#pragma once

#include "Host/Engine/Maths.h"
#include "Host/Engine/Object.h"
#include "Host/Engine/Rendering/Color.h"

namespace Host {

/// An asset: a picture of one colour, which is the only kind that the framework makes.
class Texture final : public Object {
public:
    /// A negative size raises an `ArgumentError`.
    Texture(int width, int height, Color fill);

    const int Width;
    const int Height;
    const Color Fill;
};

/// An asset: a picture for an image or a sprite renderer.
class Sprite final : public Object {
public:
    explicit Sprite(Vector2 size = Vector2(0)) : Size(size) {}

    /// In pixels.
    const Vector2 Size;
};

}  // namespace Host
