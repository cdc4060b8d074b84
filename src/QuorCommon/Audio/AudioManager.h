#pragma once

#include <memory>
#include <string>

#include "QuorCommon/Audio/IAudioLoader.h"

namespace QuorCommon {

/// The game's music and sound effects, on the persistent object "[AudioManager]".
///
/// Before `Init` there is no listener, and the other operations raise an `InvalidOperationError`.
class AudioManager {
public:
    /// Only the first call counts.
    static void Init(std::shared_ptr<IAudioLoader> audioLoader);

    static Ref<Host::AudioListener> GetAudioListener();

    /// Effects never cut each other off. Gives the source that plays, or none when there is no such clip.
    static Ref<Host::AudioSource> PlaySound(const std::string& assetName, bool loop = false);

    /// Loops the music in place of the former. Gives its source, or none when there is no such clip.
    static Ref<Host::AudioSource> PlayBgm(const std::string& assetName);
    static void PauseBgm();

    /// Clamped to 0..1.
    static void SetBgmVolume(float v);
    static void SetSfxVolume(float v);
};

}  // namespace QuorCommon
