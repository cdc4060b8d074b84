#pragma once

#include <cstdint>

#include "Host/Engine/Component.h"

namespace QuorCommon {

/// Hides or destroys its scene object once it has been enabled for more than `Time` seconds of scaled time.
class DelayAction : public Host::Component {
public:
    enum class DelayActionEnum : std::int32_t { Hide = 0, Destroy = 1 };

    float Time = 0;
    DelayActionEnum ActionEnum = DelayActionEnum::Hide;
    QUOR_SETTINGS(Host::Component, Time, ActionEnum)

    float CurrentTime = 0;

    /// Deactivates and activates the scene object, so that the count begins again.
    void Reset();

protected:
    void OnEnable() override { CurrentTime = 0; }
    void Update() override;
};

}  // namespace QuorCommon
