#pragma once

#include <vector>

namespace Host {

/// A point of a curve, with the curve's slope as it arrives there and as it leaves.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
};

/// Maps a time to a value along a cubic spline through its keys.
class AnimationCurve {
public:
    AnimationCurve() = default;

    /// The keys may come in any order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The straight line from `from` at time 0 to `to` at time 1.
    static AnimationCurve Linear(float from, float to);

    /// Outside the keys the nearest one's value holds. A curve without keys gives 0.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Host
