#pragma once

#include <cstdint>
#include <exception>

#include "Host/Engine/Scheduler.h"
#include "Host/System/Callback.h"

namespace Host {

/// `co_await NextFrame()` resumes in the next frame, whatever part of this one it is.
class [[nodiscard]] NextFrame final : public FrameWait {
public:
    NextFrame();
    bool IsOver() noexcept override;

private:
    std::int64_t _firstFrame;
};

/// `co_await WaitSeconds(2)` resumes when that much scaled time has passed, and never in the same frame.
class [[nodiscard]] WaitSeconds final : public FrameWait {
public:
    explicit WaitSeconds(float seconds);
    bool IsOver() noexcept override;

private:
    NextFrame _nextFrame;
    double _endTime;
};

/// `co_await WaitUntil([&] { ... })` tests the condition at once and then once a frame. Its failure is the waiter's.
class [[nodiscard]] WaitUntil final : public FrameWait {
public:
    explicit WaitUntil(Callback<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() noexcept override;
    void await_resume() const;

private:
    Callback<bool()> _condition;
    std::exception_ptr _failure;
};

}  // namespace Host
