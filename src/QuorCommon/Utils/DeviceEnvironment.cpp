/*
 * Reads the device's properties, rates its performance and writes both into a summary text.
 * `CheckPerformance` stores the rating in the engine's state, from which the two getters and
 * `GetSummary` read it. The summary does not compute a rating itself, so the check has to run
 * first for its score to mean anything.
 */
#include "QuorCommon/Utils/DeviceEnvironment.h"

#include "Host/Engine/Device.h"
#include "Host/Engine/Engine.h"
#include "QuorCommon/Utils/PropertyStr.h"
#include "QuorCommon/Utils/StringUtils.h"

namespace QuorCommon {
namespace {

// Kept in `Host::EngineState` under this type. The defaults are what the getters return before the
// check.
struct Performance {
    std::int32_t Score = 0;
    PerformanceRating Rating = PerformanceRating::High;
};

Performance Rate(const Host::Device& device) {
    // One shortfall is enough for `Low`: two cores give it however large the memory is.
    if (device.SystemMemorySize < 1500 || device.ProcessorCount < 4) {
        return {4, PerformanceRating::Low};
    }
    // Here both values must fall short. Memory of 4000 with 6 cores is `Middle`, but with 8 cores
    // it is `High`.
    if (device.SystemMemorySize < 5000 && device.ProcessorCount < 8) {
        return {6, PerformanceRating::Middle};
    }
    return {9, PerformanceRating::High};
}

}  // namespace

std::string DeviceEnvironment::GetSummary() {
    const Host::Device& device = Host::Device::Current();
    return PropertyStr("deviceModel", device.Model)
        .And("deviceName", device.Name)
        .And("processorType", device.ProcessorType)
        .And("processorCount", device.ProcessorCount)
        .And("systemMemorySize", device.SystemMemorySize)
        .And("graphicsDeviceVendor", device.GraphicsDeviceVendor)
        .And("graphicsDeviceName", device.GraphicsDeviceName)
        .And("graphicsDeviceVersion", device.GraphicsDeviceVersion)
        .And("graphicsMemorySize", device.GraphicsMemorySize)
        .And("graphicsShaderLevel", device.GraphicsShaderLevel)
        .And("maxTextureSize", device.MaxTextureSize)
        .And("PerformanceScore", PerformanceScore())
        .And("PerformanceRating", PerformanceRating())
        .And("supportsImageEffects", device.SupportsImageEffects)
        .And("NetworkReachability", device.Reachability);
}

void DeviceEnvironment::CheckPerformance() {
    Host::EngineState<Performance>() = Rate(Host::Device::Current());
}

std::int32_t DeviceEnvironment::PerformanceScore() {
    return Host::EngineState<Performance>().Score;
}

// Within the class this name means the method and hides the enumeration, so `PerformanceRating()`
// in `GetSummary` reads the stored rating and does not make a default value.
PerformanceRating DeviceEnvironment::PerformanceRating() {
    return Host::EngineState<Performance>().Rating;
}

float DeviceEnvironment::GetOpenGLVersion() {
    const std::string& version = Host::Device::Current().GraphicsDeviceVersion;
    // A text such as "OpenGL 4.5" lacks the "ES" and gives 0.
    return version.find("OpenGL ES") != std::string::npos ? StringUtils::FindFloat(version) : 0;
}

}  // namespace QuorCommon
