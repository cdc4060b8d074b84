#pragma once

#include <glm/ext/matrix_float4x4.hpp>

#include "Host/Engine/Maths.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// Steps toward a target, which never pass it; headings; baked rotations; an arc. Angles are in degrees.
class TransfUtils {
public:
    /// An arc whose control point lies above the middle, by `height` times the distance between its ends.
    class QuadraticBezierCurve {
    public:
        QuadraticBezierCurve(Host::Vector3 from, Host::Vector3 to, float height);

        /// `t` is not clamped.
        Host::Vector3 EvaluatePos(float t) const;

        /// The pitch: evenly from minus the launch angle at 0 to plus that angle at 1.
        float EvaluateAngle(float t) const;

    private:
        Host::Vector3 _from;
        Host::Vector3 _to;
        Host::Vector3 _bezierPos;
        float _angle;
    };

    /// Every whole degree from 0 to 360, since 359.6 rounds up.
    static constexpr int BakeCount = 361;

    static float LinearStep(float from, float to, float step);

    /// The smooth steps are `standStep` at `standDistance`, in proportion elsewhere, and never less than
    /// `minStepRatio` of it.
    static float SmoothStep(float from, float to, float standStep, float standDistance, float minStepRatio = 0.01f);

    /// The shortest turn: above -180, up to 180.
    static float AngleOffset(float from, float to);
    static float AngleDistance(float from, float to);

    /// These turn the short way round, and do not wrap the result.
    static float DegreesStep(float from, float to, float step);
    static float DegreesStepRatio(float from, float to, float ratio);
    static float DegreesStepSmoothly(float from, float to, float standStep, float standDistance,
                                     float minStepRatio = 0.01f);

    static Host::Vector3 Step(Host::Vector3 from, Host::Vector3 to, float step);
    static Host::Vector3 StepSmoothly(Host::Vector3 from, Host::Vector3 to, float standStep, float standDistance,
                                      float minStepRatio = 0.1f);

    /// The sum over the three axes.
    static float SimpleDistance(Host::Vector3 a, Host::Vector3 b) { return SimpleMagnitude(a - b); }
    static float SimpleMagnitude(Host::Vector3 a);

    /// A direction of no length leaves the node as it is.
    static void LookAtDirection(const Ref<SceneObject>& node, Host::Vector3 direction);

    /// Headings in the ground plane: 0 is forward and 90 is right.
    static float DirToAngle(Host::Vector3 v);
    static Host::Vector3 AngleToDir(float angle);

    /// Projects onto the plane through the origin that is perpendicular to `dir`.
    static glm::mat4 CreateOthoProjectionMatrix(Host::Vector3 dir);

    /// The heading of a direction as the main camera has it: screen x against screen depth.
    static float GetCurWorldScreenAngle(Host::Vector3 normalDir);

    static void BakeQuaterX();
    static void BakeQuaterY();
    static void BakeQuaterZ();
    static void BakeAllQuaterion();

    /// A rotation about the axis. With `fromCache`, once the axis is baked, it is that of the nearest whole degree.
    static Host::Quaternion ToQuaterX(float degress, bool fromCache);
    static Host::Quaternion ToQuaterY(float degress, bool fromCache);
    static Host::Quaternion ToQuaterZ(float degress, bool fromCache);
};

}  // namespace QuorCommon
