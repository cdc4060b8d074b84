#include "Host/Engine/Rendering/Texture.h"

#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace Host {

Texture::Texture(int width, int height, Color fill) : Width(width), Height(height), Fill(fill) {
    if (width < 0 || height < 0) {
        throw ArgumentError(Format("A texture cannot be {0} by {1} pixels", width, height));
    }
}

}  // namespace Host
