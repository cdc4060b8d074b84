#pragma once

#include "Host/Engine/Rendering/Renderer.h"
#include "Host/Engine/SceneObject.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// Keeps a pooled object that comes back from drawing a streak from where it was before.
class TrailClearWhenDisabled : public Host::Component {
protected:
    void Awake() override { _trail = Owner()->RequireComponent<Host::TrailRenderer>(); }

    void OnDisable() override {
        if (_trail) {
            _trail->Clear();
        }
    }

private:
    Ref<Host::TrailRenderer> _trail;
};

}  // namespace QuorCommon
