/*
 * Advances a frame counter as time passes and hands the sprite index to SetSprite, through which
 * the subclasses update an image or a sprite renderer. Start sets the frame time, so a later
 * change of FPS has no effect on its own.
 */
#include "QuorCommon/UI/SpriteAnimation.h"

#include <algorithm>

#include "Host/Engine/Random.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Time.h"
#include "Host/System/Errors.h"

namespace QuorCommon {

void SpriteAnimation::Play() {
    IsPlaying = true;
    Foward = true;
}

void SpriteAnimation::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void SpriteAnimation::Stop() {
    ShowFirstFrame();
    Pause();
}

void SpriteAnimation::Rewind() {
    ShowFirstFrame();
    Play();
}

void SpriteAnimation::Sort() {
    std::ranges::sort(SpriteFrames, Host::TextLess,
                      [](const auto& sprite) { return sprite ? sprite->Name() : std::string_view(); });
}

void SpriteAnimation::Start() {
    FrameTime = 1 / FPS;
    if (RandomFrameOffset != 0) {
        FrameOffset = Host::Random::Range(0, RandomFrameOffset);
    }
    AutoPlay ? Play() : Pause();
}

void SpriteAnimation::Update() {
    if (!IsPlaying || SpriteFrames.empty()) {
        return;
    }
    mDelta += Host::Time::DeltaTime();
    if (mDelta <= FrameTime) {
        return;
    }
    // Time beyond the frame is dropped: at 5 FPS with engine frames of 0.15 s, each sprite lasts
    // 0.3 s, not 0.2 s.
    mDelta = 0;

    // The counter rests at most one beyond an end, so that playing the other way always comes back.
    const int count = FrameCount();
    mCurFrame = std::clamp(mCurFrame + (Foward ? 1 : -1), -1, count);
    if (mCurFrame == -1 || mCurFrame == count) {
        if (!Loop) {
            // The last sprite stays visible. Playing on in the same direction pauses here again,
            // while Rewind starts over.
            Pause();
            return;
        }
        mCurFrame = mCurFrame == count ? 0 : count - 1;
    }
    // A negative offset leaves a negative remainder, hence the added count: with 4 sprites,
    // counter 1 and offset -3, the index is (1 - 3 + 4) % 4 = 2.
    SetSprite((mCurFrame + FrameOffset % count + count) % count);
}

void SpriteAnimation::ShowFirstFrame() {
    mCurFrame = 0;
    if (!SpriteFrames.empty()) {
        SetSprite(0);
    }
}

void CanvasSpriteAnimation::Awake() {
    ImageSource = Owner()->RequireComponent<Host::Image>();
}

void CanvasSpriteAnimation::SetSprite(int idx) {
    // The image is unset until Awake has run, so an earlier Stop or Rewind changes no sprite.
    if (ImageSource) {
        ImageSource->Sprite = Host::At(SpriteFrames, idx);
        if (nativeSize) {
            ImageSource->SetNativeSize();
        }
    }
}

void SpriteRendererAnimation::Awake() {
    _renderer = Owner()->RequireComponent<Host::SpriteRenderer>();
}

void SpriteRendererAnimation::SetSprite(int idx) {
    if (_renderer) {
        _renderer->Sprite = Host::At(SpriteFrames, idx);
    }
}

}  // namespace QuorCommon
