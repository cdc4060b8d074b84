/*
 * Keeps one music channel and one effects channel on a single persistent object, and forwards each
 * call to the right one. The state belongs to the engine, and whether its object exists decides if
 * the manager counts as initialised.
 */
#include "QuorCommon/Audio/AudioManager.h"

#include <optional>

#include "Host/Engine/Engine.h"
#include "Host/Engine/SceneObject.h"
#include "Host/System/Errors.h"
#include "QuorCommon/Audio/AudioChannel.h"

namespace QuorCommon {
namespace {

struct AudioState {
    Ref<SceneObject> Instance;
    Ref<Host::AudioListener> Listener;
    std::optional<AudioChannel> Bgm;
    std::optional<AudioChannel> Sfx;
};

// If the object has been destroyed, this raises again until `Init` builds a new one and replaces
// both channels.
AudioState& Initialised() {
    auto& state = Host::EngineState<AudioState>();
    if (!state.Instance) {
        throw Host::InvalidOperationError("AudioManager.Init has not been called");
    }
    return state;
}

}  // namespace

void AudioManager::Init(std::shared_ptr<IAudioLoader> audioLoader) {
    auto& state = Host::EngineState<AudioState>();
    if (state.Instance) {
        return;
    }
    // Checked before anything is created, so a failed call leaves no half-built state and `Init`
    // can be called again.
    Host::Require(audioLoader, "The audio loader");
    state.Instance = SceneObject::Create("[AudioManager]");
    state.Instance->IsPersistent = true;
    state.Listener = state.Instance->AddComponent<Host::AudioListener>();
    state.Bgm.emplace(state.Instance, audioLoader, AudioChannel::Type::Single);
    // Both channels share the loader. This is its last use, so it may be moved only here.
    state.Sfx.emplace(state.Instance, std::move(audioLoader), AudioChannel::Type::Multiply);
}

Ref<Host::AudioListener> AudioManager::GetAudioListener() {
    return Host::EngineState<AudioState>().Listener;
}

Ref<Host::AudioSource> AudioManager::PlaySound(const std::string& assetName, bool loop) {
    return Initialised().Sfx->Play(assetName, loop);
}

Ref<Host::AudioSource> AudioManager::PlayBgm(const std::string& assetName) {
    return Initialised().Bgm->Play(assetName, true);
}

void AudioManager::PauseBgm() {
    Initialised().Bgm->Pause();
}

void AudioManager::SetBgmVolume(float v) {
    Initialised().Bgm->SetVolume(v);
}

void AudioManager::SetSfxVolume(float v) {
    Initialised().Sfx->SetVolume(v);
}

}  // namespace QuorCommon
