#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Host/Engine/SceneObject.h"
#include "Host/System/Callback.h"
#include "Host/System/Errors.h"
#include "QuorCommon/Collections/ResizableList.h"
#include "QuorCommon/ListView/BaseListViewItem.h"

namespace QuorCommon {

class SceneObjectPool;

/// A scrolling list or grid that has item views only for the run of records whose cells overlap its visible band.
/// Those entries are called realised; while there are records, at least one is.
///
/// Cells grow downward from the list's origin, and `Root` moves up to scroll.
///
/// What an item view asks of the list while it is being bound or taken back happens at once, and an exception that
/// leaves the view is logged. Requests that keep causing further ones are cut off, with an error in the log.
class ListView : public Host::Component {
public:
    /// The place of one record, and its instance while it is realised.
    struct VirtualItem {
        /// Goes to an instance just before it returns to the pool.
        static constexpr std::string_view VirtualizeMessage = "Virtualize";

        Host::Vector3 LocalPosition{0};
        int Index = 0;
        Ref<SceneObject> CurContent;

        bool IsRealized() const { return static_cast<bool>(CurContent); }
    };

    /// `itemView` is none when the view is not a `TItemView`.
    template <class TItem, class TItemView>
    using OnItemUpdated = Host::Callback<void(const TItem& item, const Ref<TItemView>& itemView)>;

    /// Logs every test of a cell against the band.
    bool EnableDebug = false;

    /// The item view of the template.
    Ref<BaseListViewItem> ListViewItem;
    bool ResetPositionOnEnable = true;

    /// The most speed that is kept from one frame to the next, in local units a frame.
    float MaxSpeed = 100;

    /// Holds the instances. It is made when it is not set.
    Ref<SceneObject> Root;
    QUOR_SETTINGS(Host::Component, EnableDebug, ListViewItem, ResetPositionOnEnable, MaxSpeed, Root)

    /// Shows a list that is shared with the caller. An absent one counts as empty.
    template <class TItem, class TItemView = BaseListViewItem>
    void UpdateList(std::shared_ptr<std::vector<TItem>> list, OnItemUpdated<TItem, TItemView> onItemUpdated = {}) {
        const int count = list ? static_cast<int>(list->size()) : 0;
        SetRecords(count, [this, list, onItemUpdated](const Ref<BaseListViewItem>& view, int index) {
            const TItem item = Host::At(*list, index);  // A copy, since the view may change the list.
            view->SetData(item, this);
            onItemUpdated.CallIfSet(item, view.template As<TItemView>());
        });
    }

    /// Shows a list of its own.
    template <class TItem, class TItemView = BaseListViewItem>
    void UpdateList(std::vector<TItem> list, OnItemUpdated<TItem, TItemView> onItemUpdated = {}) {
        UpdateList<TItem, TItemView>(std::make_shared<std::vector<TItem>>(std::move(list)), std::move(onItemUpdated));
    }

    /// Binds the realised entries again, after their records have changed in place.
    void UpdateList();

    /// Sets the speed, in local units a frame. It dies away, and the list springs back from beyond its ends.
    void OnScroll(float deltaY);

    /// From 0 at the top to 1 at the bottom. Here and in `SetRootPosY`, NaN counts as the top.
    float ScrollPercent() const;
    void SetScrollPercent(float percent);

    /// The run follows a new position in the list's next update.
    float RootPosY() const { return _inited && Root ? Root->LocalPosition.y : 0; }
    void SetRootPosY(float y);
    float MinRootPosY() const { return 0; }
    float MaxRootPosY() const { return _maxRootPosY; }

    int DataCount() const { return static_cast<int>(_virtualItems.size()); }

    /// The first and the last index of the realised run.
    int RangeStart() const { return _rangeStart; }
    int RangeEnd() const { return _rangeEnd; }
    bool IsAtFirstIndex() const { return DataCount() == 0 || _rangeStart == 0; }
    bool IsAtLastIndex() const { return DataCount() == 0 || _rangeEnd + 1 == DataCount(); }

    /// The height of the full rows.
    float ContentHeight() const;

    /// Lays the list's own children out as cells.
    void SortChildren();

    /// A later cell must never lie above an earlier one.
    virtual Host::Vector3 GetItemLocalPosition(const BaseListViewItem& listViewItem, int index) const;

    /// Its height is that of the visible band. A plain list has none, and raises a `NotImplementedError`.
    virtual Host::Rect GetClipRect() const;

protected:
    /// Runs with each new list and acts once: the list's other children become spare instances of the template.
    virtual void Init();

    void OnEnable() override;
    void Update() override;

private:
    using ItemUpdate = Host::Callback<void(const Ref<BaseListViewItem>& view, int index)>;
    struct Band;

    /// Ends a pass that the game's code overtook inside a step that has no way to say so: the log of a test, or a
    /// list's own `GetClipRect`. Only `RunPass` catches it.
    struct Overtaken {};

    void SetRecords(int count, ItemUpdate itemUpdate);
    void RunPass(const std::function<void()>& pass);
    void InitScrolling();
    void JumpTo(float y);
    float SpringBack(float y) const;

    Band CurrentBand() const;
    bool IsOvertaken(std::uint64_t layout) const { return layout != _layout || IsDying(); }
    bool ShouldRealize(const Band& band, int index) const;
    void RefreshAllItems();
    void FollowRoot();
    void ShiftRun(const Band& band, bool growsAtEnd);
    void RestartRun(const Band& band);

    // These call the game, which may overtake the pass.
    void Realize(int index);
    void Bind(int index);
    void Virtualize(int index);
    void GiveBack(const Ref<SceneObject>& instance);

    Ref<SceneObjectPool> _pool;
    ResizableList<VirtualItem> _virtualItems;
    ItemUpdate _internalItemUpdate;
    bool _inited = false;
    int _placed = 0;  ///< The entries that have a place: the first ones, since they leave from the end.

    int _rangeStart = 0;
    int _rangeEnd = 0;
    float _runRootPosY = 0;  ///< The root position that the run fits.
    float _runClipEnd = 0;   ///< The end of the band that it fits.
    float _maxRootPosY = 0;
    float _velocity = 0;

    /// Counts the times that the entries were laid out anew. That leaves nothing to do for a pass that it interrupts.
    std::uint64_t _layout = 0;
    std::uint64_t _recordSets = 0;  ///< Counts the lists that were shown, for the same reason.
    int _passDepth = 0;
    int _chainedRequests = 0;  ///< Made during other requests, since the outermost pass began.
};

}  // namespace QuorCommon
