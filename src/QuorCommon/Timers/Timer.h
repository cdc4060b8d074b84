#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Host/Engine/AnimationCurve.h"
#include "Host/Engine/Object.h"
#include "Host/System/Callback.h"
#include "Host/System/Enum.h"
#include "QuorCommon/HostTypes.h"
#include "QuorCommon/Timers/TimerCallback.h"

namespace QuorCommon {

class Timer;
class TimerManager;

using TimerPtr = std::shared_ptr<Timer>;

/// A timer on the engine's scaled time, in seconds. The `TimerManager` keeps it and ticks it once a frame until it is
/// killed, so the caller need not hold on to it. It completes in the first tick that begins with its span used up.
///
/// A callback may do anything to its own timer or to others. It is given its timer: one that captures its own
/// `TimerPtr` keeps the timer for ever, and a coroutine takes `shared_from_this()` to use the timer after a wait.
class Timer final : public std::enable_shared_from_this<Timer> {
    struct Key {
        explicit Key() = default;
    };

public:
    enum class State : std::int32_t { Idle = 0, Running = 1, Killed = 2, Completed = 3 };
    QUOR_NESTED_ENUM(State, Idle, Running, Killed, Completed)

    using PlainAction = Host::Callback<void()>;
    using Callback = Host::Callback<void(Timer& timer)>;
    using StateCallback = Host::Callback<void(State state, Timer& timer)>;

    /// An idle timer without a layer, to be set up with the setters.
    static TimerPtr Create();

    static TimerPtr DelayAction(float timeSpan, PlainAction action = {}, Text layer = "", bool autoStart = true);

    /// Runs in the next pass, which is this frame's when that is still to come.
    static TimerPtr DelayActionNextFrame(PlainAction action = {}, Text layer = "", bool autoStart = true);

    /// The repeat action runs at most once a tick, however many intervals that crosses.
    static TimerPtr Repeat(float timeSpan, float timeRepeat, PlainAction repeatAction = {}, PlainAction onComplete = {},
                           Text layer = "", bool autoStart = true);
    static TimerPtr EndlessRepeat(float timeRepeat, PlainAction action = {}, Text layer = "", bool autoStart = true);

    /// A stopwatch, which also counts the time that the application spends out of focus.
    static TimerPtr Endless(Text layer = "", bool autoStart = true);
    static TimerPtr UpdateInEveryFrame(Callback action = {}, Text layer = "", bool autoStart = true);
    static TimerPtr UpdateUntilReturnTrue(Host::Callback<bool()> predication, Text layer = "", bool autoStart = true);

    /// Reports `Progress` in every tick, or the curve's value there.
    static TimerPtr Tween(float timeSpan, Host::Callback<void(float)> progress = {},
                          std::optional<Host::AnimationCurve> curve = {}, Text layer = "");

    /// No layer and the empty one are different layers. Timers that are made meanwhile are spared.
    static void KillTimerByLayer(const Text& layer);

    explicit Timer(Key) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Each of these gives the timer itself, and a callback replaces the one before it.
    TimerPtr SetLayer(Text layer);
    TimerPtr SetTimeSpan(float time);
    TimerPtr SetTimeRepeat(float time);
    TimerPtr SetIsEndless(bool isEndless);
    TimerPtr SetIsAutoKill(bool isAutoKill);
    TimerPtr SetIsCountSleepTime(bool isCountSleepTime);
    TimerPtr SetOnStateChanged(StateCallback action);
    TimerPtr SetOnProgressUpdate(Callback action);
    TimerPtr SetOnRepeatChanged(Callback action);
    TimerPtr SetOnComplete(Callback action);
    TimerPtr SetName(std::string name);

    /// The timer is killed in the first tick that finds the host absent or destroyed.
    TimerPtr BindHost(Ref<Host::Object> host);

    /// From any state. It cannot keep a killed timer in the manager.
    TimerPtr Run();

    /// Only a running timer pauses.
    TimerPtr Pause();
    TimerPtr Reset();
    TimerPtr Restart();

    State CurrentState() const { return _currentState; }
    void SetCurrentState(State state);

    /// From 0 to 1. It is 0 for an endless timer, and 1 for any other whose span is 0.
    float Progress() const;

    /// Moves the elapsed time, without clamping, and runs the progress callback.
    void SetProgress(float progress);

    float TimeElapsed() const { return _timeElapsed; }

    /// Negative once the span is overrun.
    float TimeLeft() const { return _timeSpan - _timeElapsed; }
    bool IsRunComplete() const { return !_isEndless && TimeLeft() <= 0; }

    /// The intervals that have elapsed. Without an interval it is the lowest integer once any time has passed.
    std::int32_t RepeatCount() const { return _repeatCount; }

    const Text& Layer() const { return _layer; }
    bool IsCountSleepTime() const { return _isCountSleepTime; }

    /// A development aid: records where and when it is called, in `CallStack` and `CreateTime`.
    void EnableCallStack();
    const Text& CreateTime() const { return _createTime; }
    const Text& CallStack() const { return _callStack; }

    std::string ToString() const;

private:
    friend class TimerExtension;
    friend class TimerManager;

    TimerPtr Launch(Text layer, bool autoStart);
    void Tick(float deltaTime);
    void TryKill();

    // What every tick reads stands together.
    State _currentState = State::Idle;
    float _timeElapsed = 0;
    float _timeSpan = 0;
    float _timeRepeat = 0;
    std::int32_t _repeatCount = 0;
    bool _hasHost = false;
    bool _isEndless = false;
    bool _isPendingDelete = false;
    TimerCallback<Timer&> _onProgressUpdate;

    bool _isAutoKill = false;
    bool _isCountSleepTime = false;
    Callback _onRepeatChanged;
    Callback _onComplete;
    StateCallback _onStateChanged;
    Ref<TimerManager> _manager;
    Ref<Host::Object> _host;
    std::string _name;
    Text _layer;
    Text _createTime;
    Text _callStack;
};

}  // namespace QuorCommon
