#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "Host/Engine/Scheduler.h"
#include "Host/System/Errors.h"

namespace Host {

template <class T = void>
class Task;

namespace Detail {

/// How a task ended, and who waits for that.
class Outcome {
public:
    Outcome() = default;
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
    ~Outcome();

    bool IsDone() const { return _isDone; }
    void Add(CoroutineLink& waiter);
    void SetFailure(std::exception_ptr failure);
    void KeepAlive(std::shared_ptr<const void> object);

    /// Raises the task's failure, or an `InvalidOperationError` when it has not ended.
    void RequireSuccess();

    /// Ends the task and resumes its waiters.
    static void Finish(std::shared_ptr<Outcome> outcome);

private:
    bool _isDone = false;
    bool _wasObserved = false;
    std::exception_ptr _failure;
    CoroutineList _waiters;
    KeptObject _kept;
};

template <class T>
using ValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct OutcomeOf : Outcome {
    std::optional<ValueOf<T>> Value;
};

void TrackTask(CoroutineLink& task);
void EndTask(std::coroutine_handle<> task);

template <class T>
class PromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { _outcome->SetFailure(std::current_exception()); }

    auto final_suspend() noexcept {
        struct FreeThenFinish : std::suspend_always {
            PromiseBase* Promise;

            // The frame goes first, so that the waiters find the task's locals and arguments released.
            void await_suspend(std::coroutine_handle<> task) const noexcept {
                auto outcome = std::move(Promise->_outcome);
                EndTask(task);
                Outcome::Finish(std::move(outcome));
            }
        };
        return FreeThenFinish{{}, this};
    }

protected:
    Task<T> Begin(std::coroutine_handle<> task) {
        _link.Handle = task;
        TrackTask(_link);
        return Task<T>(_outcome);
    }

    std::shared_ptr<OutcomeOf<T>> _outcome = std::make_shared<OutcomeOf<T>>();

private:
    CoroutineLink _link;
};

template <class T>
struct Promise : PromiseBase<T> {
    Promise() = default;
    Task<T> get_return_object() { return this->Begin(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_value(T value) { this->_outcome->Value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    Promise() = default;
    Task<> get_return_object();
    void return_void() {}
};

template <class T>
class Awaiter {
public:
    explicit Awaiter(std::shared_ptr<OutcomeOf<T>> outcome) : _outcome(std::move(outcome)) {}

    bool await_ready() const { return _outcome->IsDone(); }

    void await_suspend(std::coroutine_handle<> waiter) {
        _link.Handle = waiter;
        _outcome->Add(_link);
    }

    T await_resume() {
        _outcome->RequireSuccess();
        if constexpr (std::is_copy_constructible_v<T>) {
            // The last one who can see the value takes it, so a large result is not copied.
            return _outcome.use_count() == 1 ? std::move(*_outcome->Value) : T(*_outcome->Value);
        } else if constexpr (!std::is_void_v<T>) {
            if (!_outcome->Value) {
                throw InvalidOperationError("The task's result cannot be copied and has been taken");
            }
            return *std::exchange(_outcome->Value, std::nullopt);
        }
    }

private:
    std::shared_ptr<OutcomeOf<T>> _outcome;
    CoroutineLink _link;
};

}  // namespace Detail

/// The one asynchronous type: the outcome of a coroutine, or of a `TaskSource`.
///
/// A task starts at once, runs on the main thread and resumes its waiters as it ends. Copies share one outcome.
/// Dropping it lets it run on, and a failure that nobody looks at is logged. A task that never ends is legal: the
/// engine frees it when it ends itself, without resuming it. A result that cannot be copied goes to the first who asks.
template <class T>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(std::shared_ptr<Detail::OutcomeOf<T>> outcome) : _outcome(std::move(outcome)) {}

    bool IsDone() const { return _outcome->IsDone(); }

    /// The value of a task that has ended, or its failure raised. It never waits.
    T Result() const { return Detail::Awaiter<T>(_outcome).await_resume(); }

    /// Holds the object until the task has ended, or until the engine has freed it.
    void KeepAlive(std::shared_ptr<const void> object) const { _outcome->KeepAlive(std::move(object)); }

    Detail::Awaiter<T> operator co_await() const& { return Detail::Awaiter<T>(_outcome); }
    Detail::Awaiter<T> operator co_await() && { return Detail::Awaiter<T>(std::move(_outcome)); }

private:
    std::shared_ptr<Detail::OutcomeOf<T>> _outcome;
};

inline Task<> Detail::Promise<void>::get_return_object() {
    return Begin(std::coroutine_handle<Promise>::from_promise(*this));
}

/// Ends a task from a callback, before or after somebody waits for it. The first outcome counts and later ones are
/// ignored. Waiters resume inside the call, and may destroy the source. Copies share one task.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_outcome); }

    void SetResult(Detail::ValueOf<T> value) const {
        if (!_outcome->IsDone()) {
            _outcome->Value.emplace(std::move(value));
            Detail::Outcome::Finish(_outcome);
        }
    }

    void SetResult() const
        requires std::is_void_v<T>
    {
        SetResult({});
    }

    /// A null failure raises an `ArgumentError` and leaves the task waiting.
    void SetFailure(std::exception_ptr failure) const {
        if (!_outcome->IsDone()) {
            _outcome->SetFailure(std::move(failure));
            Detail::Outcome::Finish(_outcome);
        }
    }

private:
    std::shared_ptr<Detail::OutcomeOf<T>> _outcome = std::make_shared<Detail::OutcomeOf<T>>();
};

/// A task that has ended already.
Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T value) {
    co_return value;
}

/// A task that has failed already.
template <class T, class Failure>
Task<T> FailedTask(Failure failure) {
    const TaskSource<T> source;
    source.SetFailure(std::make_exception_ptr(std::move(failure)));
    return source.GetTask();
}

}  // namespace Host
