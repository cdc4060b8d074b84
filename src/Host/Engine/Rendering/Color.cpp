#include "Host/Engine/Rendering/Color.h"

#include "Host/System/Format.h"

namespace Host {

std::string Color::ToString() const {
    return Format("RGBA({0}, {1}, {2}, {3})", R, G, B, A);
}

}  // namespace Host
