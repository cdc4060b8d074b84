#pragma once

#include "Host/Engine/Component.h"
#include "Host/Engine/Task.h"
#include "Host/System/Callback.h"

namespace Host {

/// Starts a routine on a runner: it waits for that much scaled time, and at least for the next frame, and then runs
/// the action. It stops for good when the runner is destroyed or its scene object is inactive, however briefly.
/// Disabling the runner does not stop it.
Task<> StartRoutine(Ref<Component> runner, float seconds, Callback<void()> action);

}  // namespace Host
