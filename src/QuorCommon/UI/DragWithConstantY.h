#pragma once

#include <memory>

#include "Host/Engine/Component.h"
#include "Host/Engine/Input/PointerHandlers.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

class IDragActionHandler {
public:
    virtual ~IDragActionHandler() = default;

    virtual void OnActionMouseDown(const Ref<SceneObject>& obj) = 0;
    virtual void OnActionMouseUp(const Ref<SceneObject>& obj) = 0;
};

/// Lets the pointer slide an object with a collider over the horizontal plane at the height where it was pressed.
/// It stays exactly under the pointer for an orthographic main camera that looks down toward negative z.
class DragWithConstantY : public Host::Component, public Host::IColliderPointerHandler {
public:
    std::shared_ptr<IDragActionHandler> handler;

    void OnMouseDown(const Host::PointerEventData& eventData) override;
    void OnMouseDrag(const Host::PointerEventData& eventData) override;
    void OnMouseUp(const Host::PointerEventData& eventData) override;

private:
    float tanA = 0;  ///< Of the camera's pitch.
    float worldY = 0;
    float offsetX = 0;  ///< Pixels from the object to the pointer.
    float offsetY = 0;
    bool isDown = false;
};

}  // namespace QuorCommon
