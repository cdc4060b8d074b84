#include "Host/Engine/Waits.h"

#include "Host/Engine/Time.h"

namespace Host {

NextFrame::NextFrame() : _firstFrame(Time::FrameCount() + 1) {}

bool NextFrame::IsOver() noexcept {
    return Time::FrameCount() >= _firstFrame;
}

WaitSeconds::WaitSeconds(float seconds) : _endTime(Time::Now() + seconds) {}

bool WaitSeconds::IsOver() noexcept {
    return !(Time::Now() < _endTime) && _nextFrame.IsOver();
}

bool WaitUntil::IsOver() noexcept {
    try {
        // The waiting coroutine keeps this wait, and so the condition, until it resumes. A count of references for
        // each call would cost a frame with many waits a third more.
        return Detail::Uncounted::Call(Require(_condition, "The callback"));
    } catch (...) {
        _failure = std::current_exception();
        return true;
    }
}

void WaitUntil::await_resume() const {
    if (_failure) {
        std::rethrow_exception(_failure);
    }
}

}  // namespace Host
