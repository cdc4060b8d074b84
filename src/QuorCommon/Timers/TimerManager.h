#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Host/Engine/Component.h"
#include "QuorCommon/Timers/Timer.h"

namespace QuorCommon {

/// Ticks every timer once a frame, in the order in which they were made. An exception from a callback ends that
/// frame's pass.
class TimerManager final : public Host::Component {
public:
    /// Made on first use, on the persistent scene object "[TimerManager]".
    static Ref<TimerManager> Instance();

    /// The live list. A killed timer leaves it at the end of the next pass.
    const std::vector<TimerPtr>& GetCurrentList() const { return _currentList; }

    /// One line for each timer.
    std::string ToString() const override;

private:
    friend class Timer;

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    void AddTimer(TimerPtr timer);
    void KillTimer(Timer& timer);
    void KillTimerByLayer(Text layer);
    void RemoveKilled();

    std::vector<TimerPtr> _currentList;
    bool _hasPendingDelete = false;

    /// Where killed timers wait for the list to be whole again. It always has room for all, so the pass never
    /// allocates.
    std::vector<TimerPtr> _leaving;

    std::optional<double> _leaveFocusTimestamp;
};

}  // namespace QuorCommon
