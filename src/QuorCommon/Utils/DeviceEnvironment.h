#pragma once

#include <cstdint>
#include <string>

#include "Host/System/Enum.h"

namespace QuorCommon {

enum class PerformanceRating { High = 0, Middle = 1, Low = 2 };
QUOR_ENUM(PerformanceRating, High, Middle, Low)

/// Describes the device for failure logs, and rates it.
class DeviceEnvironment {
public:
    /// Fifteen lines of the form "name = value", read afresh.
    static std::string GetSummary();

    /// Sets the score and the rating from the memory and the number of cores. Until then they are 0 and `High`.
    static void CheckPerformance();
    static std::int32_t PerformanceScore();
    static QuorCommon::PerformanceRating PerformanceRating();

    /// The version of OpenGL ES, or 0 on any other graphics interface.
    static float GetOpenGLVersion();
};

}  // namespace QuorCommon
