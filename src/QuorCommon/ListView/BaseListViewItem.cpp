/*
 * Turns drags on an item into a scroll speed for the list that `SetData` last gave it.
 */
#include "QuorCommon/ListView/BaseListViewItem.h"

#include <glm/geometric.hpp>

#include "QuorCommon/ListView/ListView.h"

namespace QuorCommon {
namespace {

constexpr float DragToSpeed = 0.8f;

}  // namespace

void BaseListViewItem::OnDrag(const Host::PointerEventData& eventData) {
    if (drag && mListView) {
        // Sideways movement adds to the speed, but only `y` sets its sign: a delta of (3, 4) gives
        // 4, and (3, -4) gives -4.
        const float speed = glm::length(eventData.Delta) * DragToSpeed;
        mListView->OnScroll(eventData.Delta.y > 0 ? speed : -speed);
    }
}

void BaseListViewItem::SetData(const std::any&, const Ref<ListView>& listView) {
    mListView = listView;
}

}  // namespace QuorCommon
