#pragma once

#include "Host/Engine/Rendering/Camera.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// Keeps an element of the interface over an object of the world. It needs the main camera and the one tagged
/// "UICamera" to be there when it wakes.
class WorldPosTracker : public Host::Component {
public:
    void SetWorldTarget(Ref<SceneObject> worldTarget, Host::Vector3 worldPosOffset);
    void Clear() { _worldTarget = nullptr; }

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Host::Camera> _mainCamera;
    Ref<Host::Camera> _uiCamera;
    Ref<SceneObject> _worldTarget;
    Host::Vector3 _worldPosOffset{0};
};

}  // namespace QuorCommon
