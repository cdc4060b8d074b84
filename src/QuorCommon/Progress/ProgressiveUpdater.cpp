/*
 * Steps the progress toward the target on each update and passes each reported value to the
 * listeners first, and then, at the target, to the one-time completion callback.
 */
#include "QuorCommon/Progress/ProgressiveUpdater.h"

#include "Host/Engine/Time.h"
#include "QuorCommon/Utils/CommonUtils.h"
#include "QuorCommon/Utils/TransfUtils.h"

namespace QuorCommon {

bool ProgressiveUpdater::IsComplete() const {
    return CommonUtils::IsNear(_progress, _targetProgress);
}

void ProgressiveUpdater::Awake() {
    if (InitProgressValue > 0) {
        InitProgress(InitProgressValue);
    }
}

void ProgressiveUpdater::OnEnable() {
    if (TriggerOnEnable) {
        Trigger();
    }
}

void ProgressiveUpdater::Update() {
    if ((IsPause && IsPause()) || _progress == _targetProgress) {
        return;
    }
    // With a duration of 2 and a frame of 0.5 seconds, the step is 0.25 of the whole range,
    // however near the target is.
    SetProgress(Duration > 0 ? TransfUtils::LinearStep(_progress, _targetProgress, Host::Time::DeltaTime() / Duration)
                             : _targetProgress);
}

void ProgressiveUpdater::OnDisable() {
    if (ResetOnDisable) {
        // This puts progress and target at the same value, so a pending `OnComplete` runs here
        // too.
        InitProgress(InitProgressValue);
    }
}

void ProgressiveUpdater::OnDestroy() {
    IsPause = nullptr;
    OnProgressUpdate.Set(nullptr);
    OnComplete = nullptr;
}

void ProgressiveUpdater::Restart(float progress, float target) {
    _progress = progress;
    _targetProgress = target;
    Report();
}

void ProgressiveUpdater::Report() {
    OnProgressUpdate.Invoke(_progress);
    if (IsComplete()) {
        CommonUtils::SafeInvokeOneshot(OnComplete);
    }
}

}  // namespace QuorCommon
