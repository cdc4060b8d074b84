/*
 * Evaluates a cubic curve by finding the two keys around a time and blending between them. The
 * constructor sorts the keys, which the binary search in `Evaluate` relies on.
 */
#include "Host/Engine/AnimationCurve.h"

#include <algorithm>

namespace Host {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::ranges::sort(_keys, {}, &Keyframe::Time);
}

AnimationCurve AnimationCurve::Linear(float from, float to) {
    const float slope = to - from;
    return AnimationCurve({{0, from, slope, slope}, {1, to, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    // The first key strictly later than `time`, so `span` below is above zero even when keys share
    // a time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
    if (next == _keys.begin()) {
        return next->Value;
    }
    const Keyframe& last = *std::prev(next);
    if (next == _keys.end()) {
        return last.Value;
    }
    // The Hermite form, written as the straight line between the keys plus what the tangents bend it by.
    const float span = next->Time - last.Time;
    const float rise = next->Value - last.Value;
    const float t = (time - last.Time) / span;
    // Keys (0, 0) and (1, 1) with flat tangents at 0.25: bend is -0.75 + 0.25 = -0.5, giving 0.25
    // - 0.1875 * 0.5 = 0.15625.
    const float bend = (1 - t) * (last.OutTangent * span - rise) - t * (next->InTangent * span - rise);
    return last.Value + t * rise + t * (1 - t) * bend;
}

}  // namespace Host
