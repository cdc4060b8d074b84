#include "Host/Engine/Scheduler.h"

#include "Host/Engine/Engine.h"

namespace Host {

void FrameWait::await_suspend(std::coroutine_handle<> waiter) {
    Handle = waiter;
    Engine::Current().Tasks().Add(*this);
}

void Scheduler::RunWaits() {
    CoroutineList<FrameWait> due;
    CoroutineList<FrameWait> staying;
    due.swap(_waits);
    while (!due.empty()) {
        FrameWait& wait = due.front();
        due.pop_front();
        if (wait.IsOver()) {
            wait.Handle.resume();
        } else {
            staying.push_back(wait);
        }
    }
    _waits.splice(_waits.begin(), staying);
}

bool Scheduler::FreeTasks() {
    const bool hadAny = !_tasks.empty();
    // Newest first: a task may refer to the locals of the one that started it.
    while (!_tasks.empty()) {
        _tasks.back().Handle.destroy();
    }
    return hadAny;
}

}  // namespace Host
