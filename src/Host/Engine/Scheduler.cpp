#include "Host/Engine/Scheduler.h"

#include "Host/Engine/Engine.h"

namespace Host {

void FrameWait::await_suspend(std::coroutine_handle<> waiter) {
    Engine::Current().Tasks().Add(*this, waiter);
}

void Scheduler::Track(CoroutineLink& task) {
    _tasks.push_back(task);
    ++_runningCount;
}

void Scheduler::Add(FrameWait& wait, std::coroutine_handle<> waiter) {
    _waits.push_back({&wait, waiter, _context});
    Leave();
}

void Scheduler::Resume(std::coroutine_handle<> task, TaskContextValue context) {
    ++_runningCount;
    const TaskContextValue caller = SetContext(context);
    task.resume();
    _context = caller;
}

void Scheduler::RunWaits() {
    // By position: a wait that begins during the walk is added behind it, and is first tested in the next frame.
    const std::size_t count = _waits.size();
    std::size_t staying = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (const Waiting waiting = _waits[i]; waiting.Wait->IsOver()) {
            Resume(waiting.Waiter, waiting.Context);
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
