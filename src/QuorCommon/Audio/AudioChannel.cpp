/*
 * Plays clips from a loader on a pool of sources that share one volume. `Play` loads the clip,
 * then takes a source from `PickSource`, which adds one to the parent when none fits. Each walk
 * goes through `Sources`, which first drops the destroyed ones.
 */
#include "QuorCommon/Audio/AudioChannel.h"

#include <algorithm>

#include "Host/Engine/SceneObject.h"
#include "Host/System/Errors.h"

namespace QuorCommon {

AudioChannel::AudioChannel(Ref<SceneObject> parent, std::shared_ptr<IAudioLoader> loader, Type type)
    : _parent(parent), _loader(std::move(loader)), _type(type) {}

void AudioChannel::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& source : Sources()) {
        source->Volume = _volume;
    }
}

Ref<Host::AudioSource> AudioChannel::Play(const std::string& clipName, bool loop) {
    const Lifetime::Watch watch(_lifetime);
    const auto loader = Host::Require(_loader, "The audio loader");
    const auto clip = loader->LoadAudioClip(clipName);
    // Loading runs the game's code, which may destroy this channel. After that no member may be
    // touched.
    if (!clip || watch.HasEnded()) {
        return {};
    }
    auto source = PickSource();
    source->Loop = loop;
    // Set for one-shots as well, because `Resume` calls `Play` without naming a clip.
    source->SetClip(clip);
    source->Volume = _volume;
    loop ? source->Play() : source->PlayOneShot(clip);
    return source;
}

void AudioChannel::Pause() {
    for (const auto& source : Sources()) {
        source->Pause();
    }
}

void AudioChannel::Resume() {
    for (const auto& source : Sources()) {
        if (!source->IsPlaying()) {
            source->Play();
        }
    }
}

void AudioChannel::Stop() {
    for (const auto& source : Sources()) {
        source->Stop();
    }
}

const std::vector<Ref<Host::AudioSource>>& AudioChannel::Sources() {
    std::erase_if(_sources, [](const auto& source) { return !source; });
    return _sources;
}

Ref<Host::AudioSource> AudioChannel::PickSource() {
    for (const auto& source : Sources()) {
        if (_type == Type::Single) {
            return source;
        }
        if (!source->IsPlaying()) {
            // Callers receive the source and may have changed its pitch, so a reused one starts at
            // normal again.
            source->Pitch = 1;
            return source;
        }
    }
    return _sources.emplace_back(_parent->AddComponent<Host::AudioSource>());
}

}  // namespace QuorCommon
