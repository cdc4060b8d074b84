/*
 * Draws a slider and writes its value to the engine on every draw, so a time scale set elsewhere
 * is overwritten while this panel shows.
 */
#include "QuorDebugconsole/Panels/TimerScaler.h"

#include "Host/Engine/Device.h"
#include "Host/Engine/Gui/Gui.h"
#include "Host/Engine/Time.h"
#include "QuorCommon/Utils/GUIHelper.h"

namespace QuorCommon {

void TimerScaler::OnGUIDrawing() {
    // Copies, so the new height does not alter the shared skin.
    Host::GuiStyle bar = Host::Gui::Skin().HorizontalSlider;
    Host::GuiStyle thumb = Host::Gui::Skin().HorizontalSliderThumb;
    bar.FixedHeight = thumb.FixedHeight = static_cast<float>(Host::Device::Current().ScreenHeight) * 0.03f;

    const Host::Rect area = GUIHelper::RatioRect(0.1522538f, 0.8427167f, 0.7863817f, 0.1159396f);
    _timeScale = Host::Gui::HorizontalSlider(area, _timeScale, 0, 3, std::move(bar), std::move(thumb));
    Host::Time::SetTimeScale(_timeScale);
}

}  // namespace QuorCommon
