#pragma once

#include <vector>

#include "Host/Engine/AnimationCurve.h"
#include "Host/Engine/Canvas/Graphic.h"
#include "QuorCommon/HostTypes.h"
#include "QuorCommon/Progress/ProgressiveUpdater.h"

namespace QuorCommon {

/// Hears the `ProgressiveUpdater` of its own object from the moment it wakes until it is destroyed, enabled or not.
/// Without an updater it fails to wake, and does nothing.
///
/// The listeners map the progress through a curve. A curve value outside 0..1 goes beyond their begin or end.
class BaseProgressListener : public Host::Component {
protected:
    virtual void OnProgress(float progress) = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    Ref<ProgressiveUpdater> _updater;
    Action<float> _handler;
};

/// Turns its object in the world, by angles in degrees.
class UpdateRotation : public BaseProgressListener {
public:
    Host::Vector3 rotationEnd{0};
    Host::Vector3 rotationBegin{0};
    Host::AnimationCurve rotationCurve;
    QUOR_SETTINGS(BaseProgressListener, rotationEnd, rotationBegin, rotationCurve)

    void SaveAsBeginRotation();
    void SaveAsEndRotation();

protected:
    void OnProgress(float progress) override;
};

/// Moves and scales its object. What counts as its position is left to the two kinds below.
template <class Position>
class BasePlacementListener : public BaseProgressListener {
public:
    Position PositionEnd{0};
    Host::Vector3 ScaleEnd{1};
    Position PositionBegin{0};
    Host::Vector3 ScaleBegin{1};
    Host::AnimationCurve PositionCurve;
    Host::AnimationCurve ScaleCurve;
    QUOR_SETTINGS(BaseProgressListener, PositionEnd, ScaleEnd, PositionBegin, ScaleBegin, PositionCurve, ScaleCurve)

    /// Saving takes the position and the local scale. Loading sets only the position.
    void SaveAsBegin();
    void SaveAsEndPosition();
    void LoadBeginPosition() { MoveTo(PositionBegin); }
    void LoadEndPosition() { MoveTo(PositionEnd); }

protected:
    void OnProgress(float progress) override;

private:
    virtual Position CurrentPosition() const = 0;
    virtual void MoveTo(Position position) = 0;
};

extern template class BasePlacementListener<Host::Vector2>;
extern template class BasePlacementListener<Host::Vector3>;

/// Works on the local position.
class UpdateTransform : public BasePlacementListener<Host::Vector3> {
private:
    Host::Vector3 CurrentPosition() const override;
    void MoveTo(Host::Vector3 position) override;
};

/// Works on the anchored position of its object's rectangle, which it needs in order to wake.
class UpdateRectTransform : public BasePlacementListener<Host::Vector2> {
protected:
    void Awake() override;

private:
    Host::Vector2 CurrentPosition() const override;
    void MoveTo(Host::Vector2 position) override;
    Ref<Host::RectTransform> Rectangle() const;

    Ref<Host::RectTransform> _rectTransform;
};

/// Sets the opacity of a graphic, when that is there.
class UpdateGraphicAlpha : public BaseProgressListener {
public:
    Ref<Host::Graphic> Graphics;
    Host::AnimationCurve Curve;
    QUOR_SETTINGS(BaseProgressListener, Graphics, Curve)

protected:
    void OnProgress(float progress) override;
};

/// The same for several.
class UpdateGraphicListAlpha : public BaseProgressListener {
public:
    std::vector<Ref<Host::Graphic>> Graphics;
    Host::AnimationCurve Curve;
    QUOR_SETTINGS(BaseProgressListener, Graphics, Curve)

protected:
    void OnProgress(float progress) override;
};

}  // namespace QuorCommon
