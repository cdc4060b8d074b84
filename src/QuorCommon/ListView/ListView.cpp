#include "QuorCommon/ListView/ListView.h"

#include <algorithm>
#include <cmath>

#include "Host/Engine/Log.h"
#include "Host/System/Format.h"
#include "Host/System/ScopeExit.h"
#include "QuorCommon/Pools/SceneObjectPool.h"

namespace QuorCommon {
namespace {

/// A speed or an overshoot that counts as none.
constexpr float Negligible = 0.03f;
constexpr float SpeedKept = 0.8f;
constexpr float OvershootKept = 0.9f;
constexpr float OvershootLost = 0.1f;

/// Enough for a list that fills its band by loading one more record from each binding.
constexpr int MaxChainedRequests = 100;

int RowOf(const BaseListViewItem& cell, int index) {
    return cell.LineCount != 0 ? index / cell.LineCount : 0;
}

float Span(int cellSize, int cells) {
    return static_cast<float>(std::int64_t{cellSize} * cells);
}

}  // namespace

/// What one pass tests the cells against, in the list's own space.
struct ListView::Band {
    float RootPosY;
    float ItemHeight;
    float ClipEnd;
    std::uint64_t Layout;

    float Top(const VirtualItem& entry) const { return entry.LocalPosition.y + RootPosY; }
    float Bottom(const VirtualItem& entry) const { return Top(entry) - ItemHeight; }
};

void ListView::UpdateList() {
    RunPass([this] {
        const auto layout = _layout;
        for (int index = _rangeStart; !IsOvertaken(layout) && index <= _rangeEnd && index < DataCount(); ++index) {
            Bind(index);
        }
    });
}

void ListView::OnScroll(float deltaY) {
    if (!_internalItemUpdate) {
        Host::Log::Warning("ListView haven't updated list yet");
        return;
    }
    _velocity = deltaY;
}

float ListView::ScrollPercent() const {
    const float range = MaxRootPosY() - MinRootPosY();
    return range != 0 ? std::clamp((RootPosY() - MinRootPosY()) / range, 0.0f, 1.0f) : 0;
}

void ListView::SetScrollPercent(float percent) {
    RunPass([this, percent] { JumpTo(std::lerp(MinRootPosY(), MaxRootPosY(), std::clamp(percent, 0.0f, 1.0f))); });
}

void ListView::SetRootPosY(float y) {
    if (Root) {
        Root->LocalPosition.y = std::isnan(y) ? MinRootPosY() : y;
    }
}

float ListView::ContentHeight() const {
    return _inited && ListViewItem ? Span(ListViewItem->ItemHeight, RowOf(*ListViewItem, DataCount())) : 0;
}

void ListView::SortChildren() {
    Host::Require(ListViewItem, "ListView.ListViewItem");
    for (int index = 0; const auto& child : std::vector(Owner()->Children())) {
        child->LocalPosition = GetItemLocalPosition(*ListViewItem, index++);
    }
}

Host::Vector3 ListView::GetItemLocalPosition(const BaseListViewItem& listViewItem, int index) const {
    const int row = RowOf(listViewItem, index);
    const int column = index - row * listViewItem.LineCount;
    return {Span(listViewItem.ItemWidth, column), Span(listViewItem.ItemHeight, -row), 0};
}

Host::Rect ListView::GetClipRect() const {
    throw Host::NotImplementedError();
}

void ListView::Init() {
    if (_inited) {
        return;
    }
    const Ref<SceneObject> templateObject = Host::Require(ListViewItem, "ListView.ListViewItem")->Owner();
    if (!Root) {
        Root = SceneObject::Create("Root", Owner());
    }
    _pool = SceneObjectPool::CreateSetScalePool("Pool", Root);
    _pool->ReleaseAllChildren(Owner(), templateObject,
                              [&](const auto& child) { return child != Root && child != templateObject; });
    // Placed once the resize is over, since a game's own layout is its code.
    _virtualItems = ResizableList<VirtualItem>([this] { return VirtualItem{.Index = DataCount()}; });
    _inited = true;
}

void ListView::OnEnable() {
    if (_inited && ResetPositionOnEnable) {
        SetScrollPercent(0);
    }
}

void ListView::Update() {
    if (!_inited) {
        return;
    }
    float y = RootPosY();
    if (std::abs(_velocity) > Negligible) {
        y += _velocity;
        _velocity = std::copysign(std::min(std::abs(_velocity) * SpeedKept, MaxSpeed), _velocity);
    }
    SetRootPosY(SpringBack(y));
    if (RootPosY() != _runRootPosY) {
        RunPass([this] { FollowRoot(); });
    }
}

void ListView::SetRecords(int count, ItemUpdate itemUpdate) {
    RunPass([&] {
        const std::uint64_t records = ++_recordSets;
        const auto isOvertaken = [&] { return records != _recordSets || IsDying(); };
        Init();
        if (isOvertaken()) {
            return;
        }
        ++_layout;
        // From the end, each entry told while it is still counted and the old binding holds. Only a newer list changes
        // the count, and then this one is no more.
        while (DataCount() > count) {
            const int last = DataCount() - 1;
            Virtualize(last);
            if (isOvertaken()) {
                return;
            }
            // A request may have realised it again. The game hears of that instance once the entry is gone.
            const Ref<SceneObject> again = std::exchange(_virtualItems[last].CurContent, nullptr);
            _virtualItems.Resize(last);
            GiveBack(again);
            if (isOvertaken()) {
                return;
            }
        }
        _virtualItems.Resize(count);
        // The new binding holds from here on, since a game's own layout may scroll the list.
        _internalItemUpdate = std::move(itemUpdate);
        // An entry keeps its place when it comes back, so only those that have never been shown are placed.
        while (_placed < DataCount()) {
            const Host::Vector3 position = GetItemLocalPosition(*ListViewItem, _placed);
            if (isOvertaken()) {
                return;
            }
            VirtualItem& entry = _virtualItems[_placed++];
            entry.LocalPosition = position;
            // The layout's scrolling may have realised the entry before it had its place.
            if (entry.CurContent) {
                entry.CurContent->LocalPosition = position;
            }
        }
        _rangeStart = _rangeEnd = 0;
        InitScrolling();
    });
}

void ListView::RunPass(const std::function<void()>& pass) {
    // The outermost pass calls the game only so often. It is the requests made during requests that need a limit.
    if (_passDepth == 0) {
        _chainedRequests = 0;
    } else if (_passDepth > 1 && ++_chainedRequests > MaxChainedRequests) {
        if (_chainedRequests == MaxChainedRequests + 1) {
            Host::Log::Error(Host::Format("ListView {0} is updated by its own items without end", Name()));
        }
        return;
    }
    ++_passDepth;
    const Host::ScopeExit leave([this] { --_passDepth; });
    if (!IsDying()) {
        try {
            pass();
        } catch (const Overtaken&) {
        }
    }
}

void ListView::InitScrolling() {
    _maxRootPosY = 0;
    if (DataCount() > 0) {
        const Band band = CurrentBand();
        const float contentBottom = _virtualItems.back().LocalPosition.y - band.ItemHeight;
        _maxRootPosY = std::max(0.0f, band.ClipEnd - contentBottom);
    }
    JumpTo(std::clamp(RootPosY(), MinRootPosY(), MaxRootPosY()));
}

void ListView::JumpTo(float y) {
    SetRootPosY(y);
    RefreshAllItems();
}

float ListView::SpringBack(float y) const {
    const float bound = std::clamp(y, MinRootPosY(), MaxRootPosY());
    const float eased = y < bound ? y + (bound - y) * OvershootLost : bound + (y - bound) * OvershootKept;
    // At the end of a long list, a float is too coarse for the last small steps.
    return std::abs(eased - bound) < Negligible || eased == y ? bound : eased;
}

ListView::Band ListView::CurrentBand() const {
    const float rootPosY = RootPosY();
    const std::uint64_t layout = _layout;
    const float clipEnd = -GetClipRect().Height;
    if (IsOvertaken(layout)) {
        throw Overtaken();
    }
    return {rootPosY, static_cast<float>(ListViewItem->ItemHeight), clipEnd, layout};
}

bool ListView::ShouldRealize(const Band& band, int index) const {
    const float startY = band.Top(_virtualItems[index]);
    const float endY = band.Bottom(_virtualItems[index]);
    const bool result = endY <= 0 && startY >= band.ClipEnd;
    if (EnableDebug) {
        Host::Log::Info(
            Host::Format(" ShouldRealize -> name: {0} index: {1} itemStartY: {2} itemEndY: {3} clipStart: 0 clipEndY: "
                         "{4} result: {5}",
                         ListViewItem->Owner()->Name(), index, startY, endY, band.ClipEnd, result));
        if (IsOvertaken(band.Layout)) {
            throw Overtaken();
        }
    }
    return result;
}

void ListView::RefreshAllItems() {
    if (_virtualItems.empty()) {
        return;
    }
    Band band = CurrentBand();
    band.Layout = ++_layout;
    _runRootPosY = band.RootPosY;
    _runClipEnd = band.ClipEnd;
    _rangeStart = _rangeEnd = 0;
    bool isAnyVisible = false;
    for (int index = 0; !IsOvertaken(band.Layout) && index < DataCount(); ++index) {
        if (!ShouldRealize(band, index)) {
            Virtualize(index);
            continue;
        }
        if (!std::exchange(isAnyVisible, true)) {
            _rangeStart = index;
        }
        _rangeEnd = index;
        _virtualItems[index].IsRealized() ? Bind(index) : Realize(index);
    }
    if (!isAnyVisible && !IsOvertaken(band.Layout)) {
        RestartRun(band);
    }
}

void ListView::FollowRoot() {
    if (_virtualItems.empty()) {
        return;
    }
    const Band band = CurrentBand();
    const bool hasMovedUp = band.RootPosY > std::exchange(_runRootPosY, band.RootPosY);
    const bool wasResized = band.ClipEnd != std::exchange(_runClipEnd, band.ClipEnd);
    ShiftRun(band, hasMovedUp);
    if (wasResized) {
        ShiftRun(band, !hasMovedUp);
    }
}

/// Drops entries at one end of the run, and grows it at the other.
void ListView::ShiftRun(const Band& band, bool growsAtEnd) {
    const auto goesOn = [&] { return !IsOvertaken(band.Layout); };
    while (goesOn() && _rangeStart < _rangeEnd && !ShouldRealize(band, growsAtEnd ? _rangeStart : _rangeEnd)) {
        Virtualize(growsAtEnd ? _rangeStart++ : _rangeEnd--);
    }
    if (goesOn() && _rangeStart == _rangeEnd && !ShouldRealize(band, _rangeStart)) {
        RestartRun(band);
        growsAtEnd = true;
    }
    while (goesOn() && growsAtEnd && _rangeEnd < DataCount() - 1 && ShouldRealize(band, _rangeEnd + 1)) {
        Realize(++_rangeEnd);
    }
    while (goesOn() && !growsAtEnd && _rangeStart > 0 && ShouldRealize(band, _rangeStart - 1)) {
        Realize(--_rangeStart);
    }
}

/// For when the band has left the whole run behind: its one entry moves to the first cell that is not above the band,
/// or to the last cell.
void ListView::RestartRun(const Band& band) {
    const auto isAbove = [&](const VirtualItem& entry) { return band.Bottom(entry) > 0; };
    const int first = std::partition_point(_virtualItems.begin(), _virtualItems.end() - 1, isAbove)->Index;
    if (first != _rangeStart) {
        Virtualize(_rangeStart);
    }
    if (!IsOvertaken(band.Layout)) {
        _rangeStart = _rangeEnd = first;
        Realize(first);
    }
}

void ListView::Realize(int index) {
    if (_virtualItems[index].IsRealized() || !_pool) {
        return;
    }
    const auto layout = _layout;
    const Ref<SceneObject> instance = _pool->Get(ListViewItem->Owner(), Root);
    if (IsOvertaken(layout)) {
        GiveBack(instance);
    } else if (instance) {
        _virtualItems[index].CurContent = instance;
        instance->LocalPosition = _virtualItems[index].LocalPosition;
        Bind(index);
    }
}

void ListView::Bind(int index) {
    if (const Ref<SceneObject> instance = _virtualItems[index].CurContent) {
        Host::Log::Guard([&] { _internalItemUpdate(instance->RequireComponent<BaseListViewItem>(), index); });
    }
}

void ListView::Virtualize(int index) {
    GiveBack(std::exchange(_virtualItems[index].CurContent, nullptr));
}

void ListView::GiveBack(const Ref<SceneObject>& instance) {
    if (instance) {
        instance->SendMessage(VirtualItem::VirtualizeMessage);
    }
    if (instance && _pool) {
        _pool->Release(instance);
    }
}

}  // namespace QuorCommon
