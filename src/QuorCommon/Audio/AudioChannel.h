#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "QuorCommon/Audio/IAudioLoader.h"
#include "QuorCommon/Helpers/Lifetime.h"

namespace QuorCommon {

/// Audio sources on one scene object that share a volume.
class AudioChannel {
public:
    enum class Type : std::int32_t {
        Single = 0,    ///< One source, reused.
        Multiply = 1,  ///< One source for each sound that overlaps another.
    };

    AudioChannel(Ref<SceneObject> parent, std::shared_ptr<IAudioLoader> loader, Type type);

    /// From 0 to 1. A new one is clamped, and reaches what is playing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void Mute() { SetVolume(0); }

    /// The source that plays the clip, or none when the loader has no such clip.
    Ref<Host::AudioSource> Play(const std::string& clipName, bool loop = false);

    void Pause();

    /// A paused source goes on, and a stopped one plays its clip again from the start.
    void Resume();
    void Stop();

private:
    /// Without those that the game has destroyed.
    const std::vector<Ref<Host::AudioSource>>& Sources();
    Ref<Host::AudioSource> PickSource();

    float _volume = 1;
    std::vector<Ref<Host::AudioSource>> _sources;
    Ref<SceneObject> _parent;
    std::shared_ptr<IAudioLoader> _loader;
    Type _type;
    Lifetime _lifetime;
};

}  // namespace QuorCommon
