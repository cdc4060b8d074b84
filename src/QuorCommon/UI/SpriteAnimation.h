#pragma once

#include <vector>

#include "Host/Engine/Canvas/Graphic.h"
#include "Host/Engine/Rendering/Renderer.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// Steps through sprites in scaled time, by at most one in an engine frame. The two kinds below show them.
class SpriteAnimation : public Host::Component {
public:
    /// Read when the component starts.
    float FPS = 5;
    std::vector<Ref<Host::Sprite>> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;

    /// Whether it plays once it starts, whatever was asked before.
    bool AutoPlay = false;
    bool Loop = false;

    /// Unless 0, the start picks a `FrameOffset` below it.
    int RandomFrameOffset = 0;

    /// Added to the frame counter to give the sprite.
    int FrameOffset = 0;
    float FrameTime = 0;
    QUOR_SETTINGS(Host::Component, FPS, SpriteFrames, Foward, AutoPlay, Loop, RandomFrameOffset, FrameOffset)

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

    void Play();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }

    /// Both go back to the first sprite, without the offset. `Rewind` plays on from there.
    void Stop();
    void Rewind();

    /// Orders the sprites by name.
    void Sort();

protected:
    virtual void SetSprite(int /*idx*/) {}

    void Start() override;
    void Update() override;

private:
    void ShowFirstFrame();

    int mCurFrame = 0;
    float mDelta = 0;
};

/// Shows the sprites in its object's image.
class CanvasSpriteAnimation : public SpriteAnimation {
public:
    /// Whether the image takes each sprite's size.
    bool nativeSize = false;
    QUOR_SETTINGS(SpriteAnimation, nativeSize)

protected:
    void Awake() override;
    void SetSprite(int idx) override;

private:
    Ref<Host::Image> ImageSource;
};

/// Shows the sprites in its object's sprite renderer.
class SpriteRendererAnimation : public SpriteAnimation {
protected:
    void Awake() override;
    void SetSprite(int idx) override;

private:
    Ref<Host::SpriteRenderer> _renderer;
};

}  // namespace QuorCommon
