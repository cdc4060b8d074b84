#pragma once

#include <optional>
#include <vector>

#include "Host/Engine/Component.h"

namespace Host {

/// An asset: a sound.
class AudioClip final : public Object {
public:
    explicit AudioClip(float length) : Length(length) {}

    /// In seconds.
    const float Length;
};

/// Marks the object from which the scene is heard.
class AudioListener : public Component {};

/// Plays its clip, and any number of one-shots over it, in real time: the time scale does not count.
class AudioSource : public Component {
public:
    bool Loop = false;  ///< Only for its own clip.
    float Volume = 1;
    float Pitch = 1;  ///< The speed of playing.
    QUOR_SETTINGS(Component, Loop, Volume, Pitch, _clip)

    const Ref<AudioClip>& Clip() const { return _clip; }

    /// Ends the former clip, and all that was paused.
    void SetClip(Ref<AudioClip> clip);

    /// False while it is paused.
    bool IsPlaying() const { return !_isPaused && (_time || !_oneShotsLeft.empty()); }

    /// The seconds played of its own clip.
    float Time() const { return _time.value_or(0); }

    /// Goes on after a pause; otherwise plays its clip from the start.
    void Play();
    void PlayOneShot(const Ref<AudioClip>& clip);
    void Pause() { _isPaused |= IsPlaying(); }
    void Stop();

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    Ref<AudioClip> _clip;
    std::optional<float> _time;
    std::vector<float> _oneShotsLeft;  ///< Seconds.
    bool _isPaused = false;
};

}  // namespace Host
