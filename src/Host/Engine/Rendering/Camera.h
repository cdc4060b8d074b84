#pragma once

#include <cstdint>
#include <string_view>

#include "Host/Engine/Component.h"
#include "Host/Engine/Maths.h"

namespace Host {

/// Looks along its object's forward axis and fills the screen.
///
/// A screen point counts pixels from the bottom left corner, and its z is the depth in front of the camera.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    /// The camera of the first active object with that tag, or none.
    static Ref<Camera> FindWithTag(std::string_view tag);
    static Ref<Camera> Main() { return FindWithTag(MainTag); }

    /// The same, but a missing one raises an `InvalidOperationError`.
    static Ref<Camera> RequireMain();

    bool Orthographic = false;
    float OrthographicSize = 5;  ///< Half the height of an orthographic view, in world units.
    float FieldOfView = 60;      ///< The height of a perspective view, in degrees.

    /// One bit for each layer that the camera sees.
    std::uint32_t CullingMask = ~0u;
    QUOR_SETTINGS(Component, Orthographic, OrthographicSize, FieldOfView, CullingMask)

    /// In a perspective view, a point of depth 0 gives the middle of the screen.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

private:
    float UnitsPerPixel(float depth) const;
};

}  // namespace Host
