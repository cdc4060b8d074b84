/*
 * Turns the progress that an updater reports into rotation, placement or opacity. Waking
 * subscribes a listener to the updater on its own object, and each report then reaches
 * `OnProgress`, which evaluates a curve and writes the result to the target. The save methods
 * capture the object's present state as one end of the movement.
 */
#include "QuorCommon/Progress/ProgressListeners.h"

#include "Host/Engine/SceneObject.h"

namespace QuorCommon {
namespace {

template <class Vector>
Vector Between(Vector begin, Vector end, float amount) {
    // The amount is not clamped: from 10 to 20, an amount of 1.5 gives 25.
    return begin + (end - begin) * amount;
}

void SetAlpha(const Ref<Host::Graphic>& graphic, float alpha) {
    if (graphic) {
        graphic->Color.A = alpha;
    }
}

}  // namespace

void BaseProgressListener::Awake() {
    _updater = Owner()->RequireComponent<ProgressiveUpdater>();
    _handler = _updater->OnProgressUpdate.Add([this](float progress) { OnProgress(progress); });
}

void BaseProgressListener::OnDestroy() {
    // The handler captures `this`, so it must not stay subscribed beyond the listener's life. The
    // updater may be gone already, or never have been found.
    if (_updater) {
        _updater->OnProgressUpdate.Remove(_handler);
    }
}

void UpdateRotation::SaveAsBeginRotation() {
    rotationBegin = Host::EulerAngles(Owner()->Rotation());
}

void UpdateRotation::SaveAsEndRotation() {
    rotationEnd = Host::EulerAngles(Owner()->Rotation());
}

void UpdateRotation::OnProgress(float progress) {
    // Each angle is blended as a plain number, not along the shortest turn: halfway from 350 to 10
    // is 180, not 0.
    Owner()->SetRotation(Host::Euler(Between(rotationBegin, rotationEnd, rotationCurve.Evaluate(progress))));
}

template <class Position>
void BasePlacementListener<Position>::SaveAsBegin() {
    PositionBegin = CurrentPosition();
    ScaleBegin = Owner()->LocalScale;
}

template <class Position>
void BasePlacementListener<Position>::SaveAsEndPosition() {
    PositionEnd = CurrentPosition();
    ScaleEnd = Owner()->LocalScale;
}

template <class Position>
void BasePlacementListener<Position>::OnProgress(float progress) {
    MoveTo(Between(PositionBegin, PositionEnd, PositionCurve.Evaluate(progress)));
    Owner()->LocalScale = Between(ScaleBegin, ScaleEnd, ScaleCurve.Evaluate(progress));
}

// The header declares these instantiations `extern`, so another position type needs its own line
// here and there.
template class BasePlacementListener<Host::Vector2>;
template class BasePlacementListener<Host::Vector3>;

Host::Vector3 UpdateTransform::CurrentPosition() const {
    return Owner()->LocalPosition;
}

void UpdateTransform::MoveTo(Host::Vector3 position) {
    Owner()->LocalPosition = position;
}

void UpdateRectTransform::Awake() {
    // The rectangle comes first, so that a listener without one fails before it subscribes.
    _rectTransform = Rectangle();
    BasePlacementListener::Awake();
}

Host::Vector2 UpdateRectTransform::CurrentPosition() const {
    return Rectangle()->AnchoredPosition();
}

void UpdateRectTransform::MoveTo(Host::Vector2 position) {
    Rectangle()->SetAnchoredPosition(position);
}

Ref<Host::RectTransform> UpdateRectTransform::Rectangle() const {
    // Tools save and load on templates, which never wake.
    return _rectTransform ? _rectTransform : Owner()->RequireComponent<Host::RectTransform>();
}

void UpdateGraphicAlpha::OnProgress(float progress) {
    SetAlpha(Graphics, Curve.Evaluate(progress));
}

void UpdateGraphicListAlpha::OnProgress(float progress) {
    const float alpha = Curve.Evaluate(progress);
    for (const auto& graphic : Graphics) {
        SetAlpha(graphic, alpha);
    }
}

}  // namespace QuorCommon
