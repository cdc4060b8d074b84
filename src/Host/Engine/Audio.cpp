#include "Host/Engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "Host/Engine/Time.h"

namespace Host {

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (_isPaused) {
        Stop();
    }
    _clip = clip;
    _time.reset();
}

void AudioSource::Play() {
    if (!std::exchange(_isPaused, false) && _clip) {
        _time = 0;
    }
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip) {
    _oneShotsLeft.push_back(clip->Length);
    _isPaused = false;
}

void AudioSource::Stop() {
    _time.reset();
    _oneShotsLeft.clear();
    _isPaused = false;
}

void AudioSource::Update() {
    if (!IsPlaying()) {
        return;
    }
    const float step = Host::Time::UnscaledDeltaTime() * std::abs(Pitch);
    for (float& left : _oneShotsLeft) {
        left -= step;
    }
    std::erase_if(_oneShotsLeft, [](float left) { return left <= 0; });

    const float length = _clip ? _clip->Length : 0;
    if (_time && length > 0 && (Loop || *_time + step < length)) {
        _time = std::fmod(*_time + step, length);
    } else {
        _time.reset();
    }
}

}  // namespace Host
