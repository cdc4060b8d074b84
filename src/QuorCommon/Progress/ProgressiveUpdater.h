#pragma once

#include <functional>

#include "Host/Engine/Component.h"
#include "QuorCommon/Helpers/NullableAction.h"

namespace QuorCommon {

/// Moves a progress between 0 and 1 toward its target at a fixed rate of scaled time, and reports every change.
class ProgressiveUpdater : public Host::Component {
public:
    /// Where it starts, when above 0, and where `ResetOnDisable` takes it.
    float InitProgressValue = 0;

    /// The seconds for the whole range. With 0, a step goes straight to the target.
    float Duration = 0;
    bool TriggerOnEnable = false;
    bool ResetOnDisable = false;
    QUOR_SETTINGS(Host::Component, InitProgressValue, Duration, TriggerOnEnable, ResetOnDisable)

    NullableAction<float> OnProgressUpdate;

    /// Runs once, with the next report at the target. It is cleared first, so it may set itself again.
    Host::Callback<void()> OnComplete;

    /// While this gives true, the progress stands still.
    std::function<bool()> IsPause;

    float Progress() const { return _progress; }
    void SetProgress(float progress) { Restart(progress, _targetProgress); }

    /// The only change that is not reported.
    float TargetProgress() const { return _targetProgress; }
    void SetTargetProgress(float target) { _targetProgress = target; }

    bool IsComplete() const;

    void Trigger() { Restart(0, 1); }
    void ReverseTrigger() { Restart(1, 0); }

    /// Runs up from exactly 0. From anywhere else it jumps to 1 and runs down.
    void Toggle() { _progress == 0 ? Trigger() : ReverseTrigger(); }

    /// Comes to rest at `p`.
    void InitProgress(float p) { Restart(p, p); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { Report(); }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Restart(float progress, float target);
    void Report();

    float _progress = 0;
    float _targetProgress = 0;
};

}  // namespace QuorCommon
