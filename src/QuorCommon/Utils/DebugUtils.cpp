/*
 * Supplies thread numbers, timing and line drawings for debugging. The drawing methods break their
 * shapes into single lines and rays for `Host::DebugDraw`.
 */
#include "QuorCommon/Utils/DebugUtils.h"

#include <chrono>

#include "Host/Engine/Rendering/DebugDraw.h"
#include "Host/System/Threads.h"
#include "QuorCommon/Utils/ArrowHead.h"

namespace QuorCommon {

std::string DebugUtils::ThreadingInfo() {
    return Host::Format("Managed:{0}, Native:{1}", Host::ManagedThreadId(), Host::NativeThreadId());
}

std::int64_t DebugUtils::TimeMeasure(Host::Callback<void()> action) {
    // The steady clock does not jump when the system time is set. The result is rounded down, so
    // 2.9 ms counts as 2.
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

void DebugUtils::DrawRect(Host::Vector2 pA, Host::Vector2 pB, Host::Color lineColor) {
    // The four edges run round the corners in turn, so it does not matter which of the two points
    // is the lower one.
    Host::DebugDraw::Line({pA.x, pA.y, 0}, {pB.x, pA.y, 0}, lineColor);
    Host::DebugDraw::Line({pB.x, pA.y, 0}, {pB.x, pB.y, 0}, lineColor);
    Host::DebugDraw::Line({pB.x, pB.y, 0}, {pA.x, pB.y, 0}, lineColor);
    Host::DebugDraw::Line({pA.x, pB.y, 0}, {pA.x, pA.y, 0}, lineColor);
}

void DebugUtils::DrawArrow(Host::Vector3 pos, Host::Vector3 direction, Host::Color color, float arrowHeadLength,
                           float arrowHeadAngle) {
    Host::DebugDraw::Ray(pos, direction);
    // The barbs are offsets from the arrow's tip, which lies at `pos + direction`.
    for (const Host::Vector3& barb : ArrowHead(direction, arrowHeadLength, arrowHeadAngle)) {
        Host::DebugDraw::Ray(pos + direction, barb, color);
    }
}

}  // namespace QuorCommon
