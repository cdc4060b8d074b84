#pragma once

#include <string>

#include "QuorCommon/Timers/Timer.h"
#include "QuorDebugconsole/ConsoleComponent.h"

namespace QuorCommon {

/// Shows the mean frame rate of each half second of scaled time, beside the target frame rate.
class FpsDetector : public ConsoleComponent {
public:
    FpsDetector();
    ~FpsDetector() override;

    void OnUpdate() override;
    void OnGUIDrawing() override;

    /// The extremes of the measurements so far.
    float MinFps() const { return _minFps; }
    float MaxFps() const { return _maxFps; }

private:
    void Measure();

    float _accum = 0;
    int _frames = 0;
    std::string _sFps;
    float _minFps = 9999;
    float _maxFps = 0;
    TimerPtr _timer;
};

}  // namespace QuorCommon
