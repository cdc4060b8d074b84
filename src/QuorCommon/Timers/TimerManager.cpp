#include "QuorCommon/Timers/TimerManager.h"

#include <algorithm>

#include "Host/Engine/Engine.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Time.h"
#include "Host/System/Format.h"
#include "QuorCommon/Utils/DateTimeUtils.h"

namespace QuorCommon {
namespace {

struct TheManager {
    Ref<TimerManager> Instance;
};

}  // namespace

Ref<TimerManager> TimerManager::Instance() {
    Ref<TimerManager>& instance = Host::EngineState<TheManager>().Instance;
    if (!instance) {
        const auto object = SceneObject::Create("[TimerManager]");
        object->IsPersistent = true;
        instance = object->AddComponent<TimerManager>();
    }
    return instance;
}

std::string TimerManager::ToString() const {
    return Host::Join(_currentList, "\n");
}

void TimerManager::AddTimer(TimerPtr timer) {
    _currentList.push_back(std::move(timer));
    _leaving.reserve(_currentList.capacity());
}

void TimerManager::KillTimer(Timer& timer) {
    // Marked first, so that the timer leaves even when its callback fails.
    timer._isPendingDelete = true;
    _hasPendingDelete = true;
    timer.SetCurrentState(Timer::State::Killed);
}

// The next two walk by position, and only as far as the list reached at first: callbacks append to it.

void TimerManager::Update() {
    const float deltaTime = Host::Time::DeltaTime();
    for (std::size_t i = 0, count = _currentList.size(); i < count; ++i) {
        _currentList[i]->Tick(deltaTime);
    }
    if (std::exchange(_hasPendingDelete, false)) {
        RemoveKilled();
    }
}

void TimerManager::KillTimerByLayer(Text layer) {
    for (std::size_t i = 0, count = _currentList.size(); i < count; ++i) {
        if (_currentList[i]->Layer() == layer) {
            KillTimer(*_currentList[i]);
        }
    }
}

void TimerManager::RemoveKilled() {
    for (TimerPtr& timer : _currentList) {
        if (timer->_isPendingDelete) {
            _leaving.push_back(std::move(timer));
        }
    }
    std::erase(_currentList, nullptr);
    // One at a time: what a timer's callbacks captured may make or kill timers as it is released.
    while (!_leaving.empty()) {
        const TimerPtr timer = std::move(_leaving.back());
        _leaving.pop_back();
    }
}

void TimerManager::OnApplicationFocus(bool hasFocus) {
    const double now = DateTimeUtils::NowDateTimestampInSec();
    if (!hasFocus) {
        _leaveFocusTimestamp = now;
    } else if (const auto left = std::exchange(_leaveFocusTimestamp, std::nullopt)) {
        std::vector<TimerPtr> counting = _currentList;
        std::erase_if(counting, [](const TimerPtr& timer) { return !timer->IsCountSleepTime(); });
        const auto sleepDuration = static_cast<float>(std::max(now - *left, 0.0));  // The clock can be set back.
        for (const TimerPtr& timer : counting) {
            timer->Tick(sleepDuration);
        }
    }
}

}  // namespace QuorCommon
