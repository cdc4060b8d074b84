/*
 * On each update, projects the target's position plus offset through the main camera to the
 * screen, then through the interface camera to a world point, and places its own object there at z
 * 0.
 */
#include "QuorCommon/UI/WorldPosTracker.h"

#include "Host/Engine/SceneObject.h"
#include "Host/System/Errors.h"

namespace QuorCommon {

void WorldPosTracker::SetWorldTarget(Ref<SceneObject> worldTarget, Host::Vector3 worldPosOffset) {
    _worldTarget = worldTarget;
    _worldPosOffset = worldPosOffset;
}

void WorldPosTracker::Awake() {
    _mainCamera = Host::Camera::Main();
    _uiCamera = Host::Camera::FindWithTag("UICamera");
}

void WorldPosTracker::Update() {
    // Without a target the object stays where it was.
    if (!_worldTarget) {
        return;
    }
    const Host::Vector3 onScreen =
        Host::Require(_mainCamera, "The main camera")->WorldToScreenPoint(_worldTarget->Position() + _worldPosOffset);
    const Host::Vector3 inInterface = Host::Require(_uiCamera, "The interface camera")->ScreenToWorldPoint(onScreen);
    Owner()->SetPosition({inInterface.x, inInterface.y, 0});
}

}  // namespace QuorCommon
