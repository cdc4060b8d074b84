#pragma once

#include "QuorCommon/HostTypes.h"
#include "QuorDebugconsole/ConsoleComponent.h"

// Panels that only show a text. The game adds those that it wants.

namespace QuorCommon {

/// Says that assets come from bundles.
class AssetSourceIndicator : public ConsoleComponent {
public:
    void OnGUIDrawing() override;
};

/// While the remote console is connected: the name under which its receiver lists this launch, and the time.
class ConsoleRemoteDeviceInfo : public ConsoleComponent {
public:
    void OnGUIDrawing() override;

private:
    Text _info;
};

}  // namespace QuorCommon
