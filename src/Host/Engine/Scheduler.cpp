#include "Host/Engine/Scheduler.h"

#include "Host/Engine/Engine.h"

namespace Host {

void FrameWait::await_suspend(std::coroutine_handle<> waiter) {
    Engine::Current().Tasks().Add(*this, waiter);
}

void Scheduler::RunWaits() {
    // By position: a wait that begins during the walk is added behind it, and is first tested in the next frame.
    const std::size_t count = _waits.size();
    std::size_t staying = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (const Waiting waiting = _waits[i]; waiting.Wait->IsOver()) {
            waiting.Waiter.resume();
        } else {
            _waits[staying++] = waiting;
        }
    }
    _waits.erase(_waits.begin() + staying, _waits.begin() + count);
}

bool Scheduler::FreeTasks() {
    const bool hadAny = !_tasks.empty() || !_kept.empty();
    // Newest first: a task may refer to the locals of the one that started it, and to what it keeps alive.
    while (!_tasks.empty() || !_kept.empty()) {
        if (!_tasks.empty()) {
            _tasks.back().Handle.destroy();
        } else {
            _kept.back().Release();
        }
    }
    _waits.clear();
    return hadAny;
}

}  // namespace Host
