/*
 * Drives the static AudioManager, whose sources sit on the scene object "[AudioManager]", and
 * AudioChannel objects built by the tests themselves. The fixture's loader supplies two-second
 * clips, and RunFrames moves playback on by a number of frames of a given length. The expected
 * times follow from that arithmetic. Playing a sound or setting a volume requires an earlier Init.
 */
#include "Host/Engine/Scene.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Time.h"
#include "Host/System/Errors.h"
#include "QuorCommon/Audio/AudioChannel.h"
#include "QuorCommon/Audio/AudioManager.h"
#include "Support/EngineTest.h"

namespace QuorCommon {
namespace {

/// Has a clip of two seconds under every name but one.
struct Loader : IAudioLoader {
    std::string Missing = "missing";

    Ref<Host::AudioClip> LoadAudioClip(const std::string& assetName) override {
        return assetName != Missing ? Host::CreateAsset<Host::AudioClip>(assetName, 2.0f) : nullptr;
    }
};

class AudioTest : public Support::EngineTest {
protected:
    static std::size_t SourceCount() {
        return SceneObject::Find("[AudioManager]")->GetComponents<Host::AudioSource>().size();
    }

    std::shared_ptr<Loader> loader = std::make_shared<Loader>();
};

TEST_F(AudioTest, OnlyTheFirstInitCountsAndNothingWorksBeforeIt) {
    EXPECT_FALSE(AudioManager::GetAudioListener());
    EXPECT_THROW(AudioManager::PlaySound("hit"), Host::InvalidOperationError);
    EXPECT_THROW(AudioManager::SetBgmVolume(1), Host::InvalidOperationError);
    EXPECT_THROW(AudioManager::Init(nullptr), Host::InvalidOperationError);

    AudioManager::Init(loader);
    engine->CurrentScene().Unload();
    // Unlike the first loader, this one has a clip for "missing", so the null result below shows
    // that the second Init changed nothing. The failed load must not leave a source behind either.
    const auto other = std::make_shared<Loader>();
    other->Missing = "";
    AudioManager::Init(other);
    EXPECT_EQ(AudioManager::GetAudioListener()->Owner()->Name(), "[AudioManager]");
    EXPECT_FALSE(AudioManager::PlaySound("missing"));
    EXPECT_EQ(SourceCount(), 0u);
}

TEST_F(AudioTest, EffectsOverlapAndReuseTheFirstFreeSource) {
    AudioManager::Init(loader);
    // Playback has to ignore the time scale: at pitch 2 the two-second clip ends after one real
    // second, while the other is halfway through.
    Host::Time::SetTimeScale(0);
    const auto looping = AudioManager::PlaySound("rain", true);
    const auto fast = AudioManager::PlaySound("hit");
    const auto slow = AudioManager::PlaySound("hit");
    fast->Pitch = 2;
    RunFrames(1, 1);
    EXPECT_TRUE(slow->IsPlaying());
    EXPECT_EQ(AudioManager::PlaySound("hit"), fast);
    EXPECT_EQ(fast->Pitch, 1);

    RunFrames(2, 1);
    EXPECT_TRUE(looping->IsPlaying());
    // The destroyed source came before the slow one, so the search for a free source must skip it.
    // Only the looping and the slow source remain.
    Host::DestroyImmediate(fast);
    EXPECT_EQ(AudioManager::PlaySound("hit"), slow);
    EXPECT_EQ(SourceCount(), 2u);
}

TEST_F(AudioTest, MusicSwitchesAtOnceAndEachChannelHasItsClampedVolume) {
    AudioManager::Init(loader);
    const auto music = AudioManager::PlayBgm("town");
    // Five frames of 0.5 s make 2.5 s, which a looping two-second clip shows as 0.5.
    RunFrames(5, 0.5f);
    EXPECT_EQ(music->Time(), 0.5f);
    AudioManager::PauseBgm();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(AudioManager::PlayBgm("battle"), music);
    EXPECT_EQ(music->Clip()->Name(), "battle");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Time(), 0);

    // Set before any effect source exists, so a new source must take over the channel's volume.
    AudioManager::SetSfxVolume(0.25f);
    const auto effect = AudioManager::PlaySound("hit");
    EXPECT_EQ(effect->Volume, 0.25f);
    AudioManager::SetSfxVolume(1.5f);
    AudioManager::SetBgmVolume(-1);
    EXPECT_EQ(effect->Volume, 1);
    EXPECT_EQ(music->Volume, 0);
}

TEST_F(AudioTest, ResumeGoesOnAfterAPauseAndStartsOverAfterAStop) {
    AudioChannel channel(SceneObject::Create("Speaker"), loader, AudioChannel::Type::Single);
    const auto source = channel.Play("town", true);
    RunFrames(1, 0.5f);
    channel.Pause();
    RunFrames(1, 0.5f);
    channel.Resume();
    channel.Resume();
    // The paused half second doesn't count: 0.5 + 0.25 = 0.75. The repeated Resume must not
    // restart the clip.
    RunFrames(1, 0.25f);
    EXPECT_EQ(source->Time(), 0.75f);

    channel.Stop();
    EXPECT_FALSE(source->IsPlaying());
    channel.Resume();
    RunFrames(1, 0.25f);
    EXPECT_EQ(source->Time(), 0.25f);

    channel.Mute();
    EXPECT_EQ(source->Volume, 0);
}

TEST_F(AudioTest, ALoaderMayDestroyItsChannel) {
    struct Closing : Loader {
        std::unique_ptr<AudioChannel>* Channel = nullptr;

        Ref<Host::AudioClip> LoadAudioClip(const std::string& assetName) override {
            Channel->reset();
            return Loader::LoadAudioClip(assetName);
        }
    };
    std::unique_ptr<AudioChannel> channel;
    auto closing = std::make_shared<Closing>();
    closing->Channel = &channel;
    // The test gives up its own reference to the loader. Play must hold one during the load,
    // because LoadAudioClip still reads Missing after destroying the channel.
    channel =
        std::make_unique<AudioChannel>(SceneObject::Create("Speaker"), std::move(closing), AudioChannel::Type::Single);
    EXPECT_FALSE(channel->Play("hit"));
}

}  // namespace
}  // namespace QuorCommon
