/*
 * Keeps the shared outcome of a task: waiters queue on it, a failure is recorded in it, and
 * finishing it resumes them through the engine's scheduler. The scheduler's running count drops at
 * each wait and rises at each resume.
 */
#include "Host/Engine/Task.h"

#include <array>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"

namespace Host {
namespace Detail {

Outcome::~Outcome() {
    if (_failure && !_wasObserved) {
        Log::Exception(_failure);
    }
}

void Outcome::Add(CoroutineLink& waiter) {
    Scheduler& tasks = Engine::Current().Tasks();
    waiter.Context = tasks.Context();
    _waiters.push_back(waiter);
    tasks.Leave();
}

void Outcome::SetFailure(std::exception_ptr failure) {
    if (!failure) {
        throw ArgumentError("A task cannot fail without an exception");
    }
    _failure = std::move(failure);
}

void Outcome::KeepAlive(std::shared_ptr<const void> object) {
    if (_isDone || object == _kept.Object) {
        return;
    }
    if (_kept.Object) {
        // A further object is paired with what is already held, so one pointer keeps the whole
        // chain.
        object = std::make_shared<std::array<std::shared_ptr<const void>, 2>>(std::array{_kept.Object, object});
    }
    _kept.Object = std::move(object);
    if (!_kept.is_linked() && Engine::IsRunning()) {
        Engine::Current().Tasks().Track(_kept);
    }
}

void Outcome::RequireSuccess() {
    if (!_isDone) {
        throw InvalidOperationError("The task has not ended yet");
    }
    if (_failure) {
        _wasObserved = true;
        std::rethrow_exception(_failure);
    }
}

void Outcome::Finish(std::shared_ptr<Outcome> outcome) {
    CoroutineList waiters;
    // Waiters and kept objects are moved out first, because the reset below may destroy the
    // outcome.
    waiters.swap(outcome->_waiters);
    const auto kept = outcome->_kept.Release();
    outcome->_isDone = true;
    outcome.reset();  // Each waiter holds the outcome itself.
    while (!waiters.empty() && Engine::IsRunning()) {
        const auto [waiter, context] = std::pair(waiters.front().Handle, waiters.front().Context);
        waiters.pop_front();
        Engine::Current().Tasks().Resume(waiter, context);
    }
}

void TrackTask(CoroutineLink& task) {
    Engine::Current().Tasks().Track(task);
}

void EndTask(std::coroutine_handle<> task) {
    // The frame is freed before the count drops, so destructors of its locals still run as part of
    // the task.
    task.destroy();
    Engine::Current().Tasks().Leave();
}

}  // namespace Detail

Task<> CompletedTask() {
    co_return;
}

}  // namespace Host
