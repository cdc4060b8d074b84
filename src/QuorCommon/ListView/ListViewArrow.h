#pragma once

#include "QuorCommon/ListView/ListView.h"

namespace QuorCommon {

/// Shows a hint while a list has more items beyond one of its ends.
class ListViewArrow : public Host::Component {
public:
    /// Whether it watches the bottom end rather than the top.
    bool IsDown = false;
    Ref<SceneObject> Symbol;
    Ref<QuorCommon::ListView> ListView;
    QUOR_SETTINGS(Host::Component, IsDown, Symbol, ListView)

protected:
    void Update() override;
};

}  // namespace QuorCommon
