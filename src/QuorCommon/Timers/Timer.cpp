/*
 * Implements timers that are driven by `Tick`. The factories chain `Create`, which registers an
 * idle timer with the manager, then the setters and `Launch`. A tick adds time, counts intervals
 * and reports progress; changes of state go through `SetCurrentState`, which also runs the
 * completion callback and the automatic kill. Callbacks may release the timer, so the methods that
 * run or replace one mostly hold a `TimerPtr` to it meanwhile.
 */
#include "QuorCommon/Timers/Timer.h"

#include <algorithm>
#include <limits>

#include "Host/System/DateTime.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Numbers.h"
#include "Host/System/Threads.h"
#include "QuorCommon/Timers/TimerManager.h"

namespace QuorCommon {
namespace {

Timer::Callback IgnoringTheTimer(Timer::PlainAction action) {
    // An empty action must give an empty callback, which `CallIfSet` skips, and not a wrapper that
    // calls nothing.
    if (!action) {
        return {};
    }
    return [action = std::move(action)](Timer&) { action(); };
}

// 2.5 seconds at an interval of 1 give 2. Without an interval, 0.5 / 0 is infinite and gives the
// lowest integer. That value then stays the same, so the repeat callback runs once and not in
// every tick.
std::int32_t CountIntervals(float elapsed, float interval) {
    const float quotient = elapsed / interval;
    return quotient == std::numeric_limits<float>::infinity() ? std::numeric_limits<std::int32_t>::min()
                                                              : Host::Truncate<std::int32_t>(quotient);
}

}  // namespace

TimerPtr Timer::Create() {
    auto timer = std::make_shared<Timer>(Key());
    timer->_manager = TimerManager::Instance();
    timer->_manager->AddTimer(timer);
    return timer;
}

TimerPtr Timer::DelayAction(float timeSpan, PlainAction action, Text layer, bool autoStart) {
    // The action is passed as the completion callback; there is no repeat action.
    return Repeat(timeSpan, 0, {}, std::move(action), std::move(layer), autoStart);
}

TimerPtr Timer::DelayActionNextFrame(PlainAction action, Text layer, bool autoStart) {
    // With a span of 0 no time is left from the start, so the first tick completes it.
    return DelayAction(0, std::move(action), std::move(layer), autoStart);
}

TimerPtr Timer::Repeat(float timeSpan, float timeRepeat, PlainAction repeatAction, PlainAction onComplete, Text layer,
                       bool autoStart) {
    return Create()
        ->SetTimeSpan(timeSpan)
        ->SetTimeRepeat(timeRepeat)
        ->SetIsAutoKill(true)
        ->SetOnRepeatChanged(IgnoringTheTimer(std::move(repeatAction)))
        ->SetOnComplete(IgnoringTheTimer(std::move(onComplete)))
        ->Launch(std::move(layer), autoStart);
}

TimerPtr Timer::EndlessRepeat(float timeRepeat, PlainAction action, Text layer, bool autoStart) {
    // An endless timer never completes in a tick, so it runs until something kills it.
    return Create()
        ->SetTimeRepeat(timeRepeat)
        ->SetIsEndless(true)
        ->SetOnRepeatChanged(IgnoringTheTimer(std::move(action)))
        ->Launch(std::move(layer), autoStart);
}

TimerPtr Timer::Endless(Text layer, bool autoStart) {
    return Create()->SetIsEndless(true)->SetIsCountSleepTime(true)->Launch(std::move(layer), autoStart);
}

TimerPtr Timer::UpdateInEveryFrame(Callback action, Text layer, bool autoStart) {
    return Create()->SetIsEndless(true)->SetOnProgressUpdate(std::move(action))->Launch(std::move(layer), autoStart);
}

TimerPtr Timer::UpdateUntilReturnTrue(Host::Callback<bool()> predication, Text layer, bool autoStart) {
    Host::Require(predication, "The timer's predicate");
    // The predicate runs as the progress callback, so it is asked once in each tick while the
    // timer runs.
    auto killWhenTrue = [predication = std::move(predication)](Timer& timer) {
        if (predication()) {
            timer.TryKill();
        }
    };
    return UpdateInEveryFrame(std::move(killWhenTrue), std::move(layer), autoStart)->SetIsAutoKill(true);
}

TimerPtr Timer::Tween(float timeSpan, Host::Callback<void(float)> progress, std::optional<Host::AnimationCurve> curve,
                      Text layer) {
    TimerPtr tween = DelayAction(timeSpan, {}, std::move(layer));
    // Setting this after the launch is early enough, since launching runs no progress callback.
    // The wrapper is `mutable` because `TimerCallback` keeps track of its running call.
    if (progress) {
        tween->SetOnProgressUpdate(
            [report = TimerCallback<float>(std::move(progress)), curve = std::move(curve)](Timer& timer) mutable {
                report.CallIfSet(curve ? curve->Evaluate(timer.Progress()) : timer.Progress());
            });
    }
    return tween;
}

void Timer::KillTimerByLayer(const Text& layer) {
    TimerManager::Instance()->KillTimerByLayer(layer);
}

TimerPtr Timer::SetLayer(Text layer) {
    _layer = std::move(layer);
    return shared_from_this();
}

TimerPtr Timer::SetTimeSpan(float time) {
    _timeSpan = time;
    return shared_from_this();
}

TimerPtr Timer::SetTimeRepeat(float time) {
    _timeRepeat = time;
    return shared_from_this();
}

TimerPtr Timer::SetIsEndless(bool isEndless) {
    _isEndless = isEndless;
    return shared_from_this();
}

TimerPtr Timer::SetIsAutoKill(bool isAutoKill) {
    _isAutoKill = isAutoKill;
    return shared_from_this();
}

TimerPtr Timer::SetIsCountSleepTime(bool isCountSleepTime) {
    _isCountSleepTime = isCountSleepTime;
    return shared_from_this();
}

TimerPtr Timer::SetName(std::string name) {
    _name = std::move(name);
    return shared_from_this();
}

TimerPtr Timer::BindHost(Ref<Host::Object> host) {
    _host = host;
    // An unbound host and a destroyed one both test as false, and this flag tells them apart.
    _hasHost = true;
    return shared_from_this();
}

TimerPtr Timer::Launch(Text layer, bool autoStart) {
    _layer = std::move(layer);
    return autoStart ? Run() : shared_from_this();
}

// These take their result first: a callback, as it runs or as it is replaced, may drop the last other reference to a
// timer that the manager has let go.

TimerPtr Timer::SetOnStateChanged(StateCallback action) {
    TimerPtr self = shared_from_this();
    _onStateChanged = std::move(action);
    return self;
}

TimerPtr Timer::SetOnProgressUpdate(Callback action) {
    TimerPtr self = shared_from_this();
    _onProgressUpdate.Set(std::move(action));
    return self;
}

TimerPtr Timer::SetOnRepeatChanged(Callback action) {
    TimerPtr self = shared_from_this();
    _onRepeatChanged = std::move(action);
    return self;
}

TimerPtr Timer::SetOnComplete(Callback action) {
    TimerPtr self = shared_from_this();
    _onComplete = std::move(action);
    return self;
}

TimerPtr Timer::Run() {
    TimerPtr self = shared_from_this();
    SetCurrentState(State::Running);
    return self;
}

TimerPtr Timer::Pause() {
    TimerPtr self = shared_from_this();
    if (_currentState == State::Running) {
        SetCurrentState(State::Idle);
    }
    return self;
}

TimerPtr Timer::Reset() {
    TimerPtr self = shared_from_this();
    // Cleared before the state callback runs, so that it sees a fresh timer. A timer that is idle
    // already is cleared without that callback.
    _timeElapsed = 0;
    _repeatCount = 0;
    SetCurrentState(State::Idle);
    return self;
}

TimerPtr Timer::Restart() {
    // A running timer passes through `Idle`, so its state callback runs twice.
    return Reset()->Run();
}

void Timer::SetCurrentState(State state) {
    if (state == _currentState) {
        return;
    }
    const TimerPtr keepAlive = shared_from_this();
    _currentState = state;
    _onStateChanged.CallIfSet(state, *this);
    // Tests the field and not the argument: if the state callback has reset the timer, it no
    // longer counts as completed.
    if (_currentState == State::Completed) {
        _onComplete.CallIfSet(*this);
        // Read after the completion callback, which may still turn it off. While it is on, a timer
        // restarted by that callback is killed all the same.
        if (_isAutoKill) {
            TryKill();
        }
    }
}

float Timer::Progress() const {
    if (_isEndless) {
        return 0;
    }
    // A span of 0 would divide by zero. Otherwise 1.5 seconds of 6 give 0.25, and an overrun stays
    // at 1.
    return _timeSpan == 0 ? 1 : std::clamp(_timeElapsed / _timeSpan, 0.0f, 1.0f);
}

void Timer::SetProgress(float progress) {
    const TimerPtr keepAlive = shared_from_this();
    // Neither completes the timer nor counts intervals; the next tick of a running timer does.
    // With a span of 4, a progress of 0.5 sets 2 seconds.
    _timeElapsed = _timeSpan * progress;
    _onProgressUpdate.CallIfSet(*this);
}

void Timer::EnableCallStack() {
    _callStack = Host::CurrentCallStack();
    _createTime = Host::FormatDateTime(Host::WallClock::LocalNow(), "HH_mm_ss");
}

std::string Timer::ToString() const {
    return Host::Format("{0} {1} {2} {3} {4}", _createTime, _name, _layer, _currentState, Progress());
}

// The caller must hold the timer throughout, since a callback may drop other references and
// members are still read afterwards.
void Timer::Tick(float deltaTime) {
    if (_currentState != State::Running) {
        return;
    }
    // Comes before the completion test, so a timer whose host is gone is killed without
    // completing.
    if (_hasHost && !_host) {
        TryKill();
        return;
    }
    // Tested before time is added. With a span of 1, an interval of 0.5 and ticks of 0.25, the
    // repeat action runs in ticks 2 and 4 and the timer completes in tick 5.
    if (IsRunComplete()) {
        SetCurrentState(State::Completed);
    } else {
        _timeElapsed += deltaTime;
        if (const std::int32_t count = CountIntervals(_timeElapsed, _timeRepeat); count != _repeatCount) {
            // Stored before the callback, so that a `Reset` made there keeps its 0. A jump from 0
            // to 3 intervals still makes one call.
            _repeatCount = count;
            _onRepeatChanged.CallIfSet(*this);
        }
    }
    // Also runs in the completing tick, even after the automatic kill, which is how a tween comes
    // to report its end.
    _onProgressUpdate.CallIfSet(*this);
}

void Timer::TryKill() {
    if (!_manager) {
        SetCurrentState(State::Killed);  // A timer may outlive its manager and the engine.
    } else if (_currentState != State::Killed) {
        _manager->KillTimer(*this);
    }
}

}  // namespace QuorCommon
