#pragma once

#include "Host/Engine/Component.h"

namespace QuorCommon {

/// Shows the image on its scene object only if the anti-addiction rules are on when it wakes.
class AntiAddictLogo : public Host::Component {
protected:
    void Awake() override;
};

}  // namespace QuorCommon
