#pragma once

#include "Host/Engine/Maths.h"

namespace Host {

/// The player's finger, for the engine's owner. Each call tells the handlers (see PointerHandlers.h) at once, and logs
/// an exception that leaves one.
///
/// A press hits the graphic that is drawn last at that place, or else the nearest collider.
class Pointer {
public:
    /// In pixels from the bottom left corner of the screen.
    static void MoveTo(Vector2 position);
    static void Press();
    static void Release();
};

}  // namespace Host
