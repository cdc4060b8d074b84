#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <boost/intrusive/list.hpp>

namespace Host {

using SelfUnlinkingHook = boost::intrusive::list_base_hook<boost::intrusive::link_mode<boost::intrusive::auto_unlink>>;

/// What the running code works for, as a number that only the library which sets it reads; 0 is nothing. See
/// `TaskContext`.
using TaskContextValue = std::uint64_t;

/// A coroutine's place in a list. It lives inside the coroutine's frame and leaves the list when the frame is freed,
/// so no list ever points at a coroutine that is gone.
struct CoroutineLink : SelfUnlinkingHook {
    std::coroutine_handle<> Handle;
    /// What the coroutine works for, which it has again when it resumes.
    TaskContextValue Context = 0;
};

using CoroutineList = boost::intrusive::list<CoroutineLink, boost::intrusive::constant_time_size<false>>;

/// What a task keeps alive until it ends. That may hold the task in turn, so the engine lets it go if it never does.
struct KeptObject : SelfUnlinkingHook {
    std::shared_ptr<const void> Object;

    std::shared_ptr<const void> Release() {
        unlink();
        return std::move(Object);
    }
};

/// The base of a wait that the frame loop tests once a frame.
class FrameWait {
public:
    virtual bool IsOver() noexcept = 0;

    bool await_ready() { return IsOver(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}

protected:
    FrameWait() = default;
    FrameWait(const FrameWait&) = default;
    ~FrameWait() = default;
};

/// The engine's books on every task that has begun and not ended.
class Scheduler {
public:
    void Track(CoroutineLink& task);
    void Track(KeptObject& kept) { _kept.push_back(kept); }
    void Add(FrameWait& wait, std::coroutine_handle<> waiter);

    /// Resumes a task with what it works for, and puts back the caller's when the task suspends or ends.
    void Resume(std::coroutine_handle<> task, TaskContextValue context);

    TaskContextValue Context() const { return _context; }

    /// Gives what the running code worked for before.
    TaskContextValue SetContext(TaskContextValue context) { return std::exchange(_context, context); }

    /// The running task suspends or ends.
    void Leave() { --_runningCount; }

    /// Whether the caller is, or was called by, a task. One that waits for something other than a task or a
    /// `FrameWait` counts as running.
    bool IsInTask() const { return _runningCount > 0; }

    /// Resumes the waits that are over, in the order in which they began.
    void RunWaits();

    /// Frees every suspended task without resuming it, and then what they kept alive. Gives whether there was any.
    bool FreeTasks();

private:
    struct Waiting {
        FrameWait* Wait;
        std::coroutine_handle<> Waiter;
        TaskContextValue Context;
    };

    CoroutineList _tasks;
    boost::intrusive::list<KeptObject, boost::intrusive::constant_time_size<false>> _kept;
    std::vector<Waiting> _waits;
    int _runningCount = 0;
    TaskContextValue _context = 0;
};

}  // namespace Host
