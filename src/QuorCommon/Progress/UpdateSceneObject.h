#pragma once

#include "Host/Engine/SceneObject.h"

namespace QuorCommon {

/// Lets an event of the scene show and hide its object.
class UpdateSceneObject : public Host::Component {
public:
    void ToggleActive() { Owner()->SetActive(!Owner()->ActiveSelf()); }
};

}  // namespace QuorCommon
