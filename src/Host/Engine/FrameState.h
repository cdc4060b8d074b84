#pragma once

#include <cstdint>
#include <utility>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Time.h"

namespace Host {

/// An `EngineState` that starts anew with each frame.
template <class T>
T& FrameState() {
    struct Stamped {
        std::int64_t Frame = 0;
        T State;
    };
    auto& stamped = EngineState<Stamped>();
    if (std::exchange(stamped.Frame, Time::FrameCount()) != Time::FrameCount()) {
        stamped.State = {};
    }
    return stamped.State;
}

}  // namespace Host
