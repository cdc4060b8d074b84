/*
 * Draws fixed texts at screen-relative positions; the device panel draws only while the remote
 * console is enabled.
 */
#include "QuorDebugconsole/Panels/Indicators.h"

#include "Host/System/DateTime.h"
#include "QuorCommon/Utils/GUIHelper.h"
#include "QuorDebugconsole/DebugConsoleRemote.h"

namespace QuorCommon {

void AssetSourceIndicator::OnGUIDrawing() {
    GUIHelper::PrintShadowedText("资源包", GUIHelper::RatioRect(0.9f, 0.9574625f, 0.3f, 0.06330022f));
}

void ConsoleRemoteDeviceInfo::OnGUIDrawing() {
    if (!DebugConsoleRemote::Enabled()) {
        return;
    }
    // Built at the first draw with the remote enabled and then kept, so a later change of device
    // name or launch time does not show.
    if (!_info) {
        _info = DebugConsoleRemote::DeviceInfo() + " / " + DebugConsoleRemote::LaunchTime();
    }
    GUIHelper::PrintShadowedText(*_info, GUIHelper::RatioRect(0.01f, 0.01f, 0.35f, 0.07f));
    GUIHelper::PrintShadowedText(Host::FormatDateTime(Host::WallClock::LocalNow(), "HH时mm分ss秒"),
                                 GUIHelper::RatioRect(0.01f, 0.033f, 0.35f, 0.07f));
}

}  // namespace QuorCommon
