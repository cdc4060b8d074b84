#pragma once

#include "Host/Engine/Canvas/RectTransform.h"
#include "QuorCommon/ListView/ListView.h"

namespace QuorCommon {

/// A list of the canvas interface, whose visible band is as high as its mask.
class CanvasListView : public ListView {
public:
    Ref<Host::RectTransform> Mask;
    QUOR_SETTINGS(ListView, Mask)

    Host::Rect GetClipRect() const override { return Host::Require(Mask, "CanvasListView.Mask")->Rect(); }
};

}  // namespace QuorCommon
