#pragma once

#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Engine/Log.h"
#include "Host/Engine/Maths.h"
#include "Host/Engine/Rendering/Color.h"
#include "Host/System/Callback.h"
#include "Host/System/Format.h"

namespace QuorCommon {

/// Texts for the log, timing, and debug lines.
class DebugUtils {
public:
    /// The framework's and the operating system's number for the calling thread.
    static std::string ThreadingInfo();

    /// The whole milliseconds that the action takes.
    static std::int64_t TimeMeasure(Host::Callback<void()> action);

    /// Logs the objects' texts as one line.
    static void Log(const auto&... objects) {
        Host::Log::Info(Host::Join(std::vector<std::string>{Host::ToString(objects)...}, ", "));
    }

    /// "[1, 2]" for a list, "[a:1, b:2]" for a dictionary.
    template <std::ranges::range Collection>
    static std::string ToDebuggingStr(const Collection& collection, std::string_view separator = ", ") {
        return '[' + Host::Join(collection, separator) + ']';
    }

    /// The rectangle with these opposite corners, at z = 0.
    static void DrawRect(Host::Vector2 pA, Host::Vector2 pB, Host::Color lineColor);

    /// Only the head is drawn in `color`.
    static void DrawArrow(Host::Vector3 pos, Host::Vector3 direction, Host::Color color, float arrowHeadLength = 0.25f,
                          float arrowHeadAngle = 20);
};

}  // namespace QuorCommon
