#pragma once

#include <string>

#include "Host/System/Enum.h"

namespace Host {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
QUOR_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

/// The facts of the device. They begin as those of this machine, and the engine's owner may change any of them.
struct Device {
    static Device& Current();

    Device();

    std::string Model;
    std::string Name;
    std::string UniqueIdentifier;
    std::string OperatingSystem;
    std::string ProcessorType;
    int ProcessorCount = 1;
    int SystemMemorySize = 0;  ///< Megabytes.

    std::string GraphicsDeviceVendor = "None";
    std::string GraphicsDeviceName = "Headless";
    std::string GraphicsDeviceVersion = "None";
    int GraphicsMemorySize = 0;  ///< Megabytes.
    int GraphicsShaderLevel = 0;
    int MaxTextureSize = 0;
    bool SupportsImageEffects = false;

    int ScreenWidth = 1920;
    int ScreenHeight = 1080;

    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    /// Whether the engine's Escape key, which is Android's back key, is held.
    bool IsBackKeyHeld = false;
};

}  // namespace Host
