#pragma once

#include "QuorDebugconsole/ConsoleComponent.h"

namespace QuorCommon {

/// A slider from 0 to 3 that holds the engine's time scale at its value for as long as it is shown.
class TimerScaler : public ConsoleComponent {
public:
    void OnGUIDrawing() override;

private:
    float _timeScale = 1;
};

}  // namespace QuorCommon
