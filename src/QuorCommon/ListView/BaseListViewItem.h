#pragma once

#include <any>

#include "Host/Engine/Component.h"
#include "Host/Engine/Input/PointerHandlers.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

class ListView;

/// The view of one record of a `ListView`. On the list's template, it also gives the size and the order of the cells.
class BaseListViewItem : public Host::Component, public Host::IDragHandler {
public:
    /// Cells in a row. With 0 they all stand in one.
    int LineCount = 0;
    int ItemWidth = 0;
    int ItemHeight = 0;

    /// Whether a drag on the item scrolls its list.
    bool drag = true;
    QUOR_SETTINGS(Host::Component, LineCount, ItemWidth, ItemHeight, drag)

    void OnDrag(const Host::PointerEventData& eventData) override;

    /// Override it to show the record, which `data` holds, and call this one so that drags reach the list.
    virtual void SetData(const std::any& data, const Ref<ListView>& listView);

protected:
    Ref<ListView> mListView;
};

}  // namespace QuorCommon
