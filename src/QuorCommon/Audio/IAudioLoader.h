#pragma once

#include <string>

#include "Host/Engine/Audio.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// The game's source of clips.
class IAudioLoader {
public:
    virtual ~IAudioLoader() = default;

    /// None when there is no clip of that name.
    virtual Ref<Host::AudioClip> LoadAudioClip(const std::string& assetName) = 0;
};

}  // namespace QuorCommon
