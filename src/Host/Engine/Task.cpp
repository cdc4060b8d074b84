#include "Host/Engine/Task.h"

#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"

namespace Host {
namespace Detail {

Outcome::~Outcome() {
    if (_failure && !_wasObserved) {
        Log::Exception(_failure);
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
    waiters.swap(outcome->_waiters);
    outcome->_isDone = true;
    outcome.reset();  // Each waiter holds the outcome itself.
    while (!waiters.empty() && Engine::IsRunning()) {
        const auto waiter = waiters.front().Handle;
        waiters.pop_front();
        waiter.resume();
    }
}

void TrackTask(CoroutineLink& task) {
    Engine::Current().Tasks().Track(task);
}

}  // namespace Detail

Task<> CompletedTask() {
    co_return;
}

}  // namespace Host
