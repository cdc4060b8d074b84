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

    float Top(const VirtualItem& entry) const { return entry.LocalPosition.y + RootPosY; }
    float Bottom(const VirtualItem& entry) const { return Top(entry) - ItemHeight; }
};

void ListView::UpdateList() {
    RunPass([this] {
        for (int index = _rangeStart; index <= _rangeEnd && index < DataCount(); ++index) {
            Bind(_virtualItems[index]);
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
        Root->LocalPosition.y = y;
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
    _virtualItems = ResizableList<VirtualItem>(
        [this] { return VirtualItem{GetItemLocalPosition(*ListViewItem, DataCount()), DataCount()}; },
        [this](VirtualItem& entry) { Virtualize(entry); });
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
    RunPass([this, count, itemUpdate = std::move(itemUpdate)] {
        Init();
        _internalItemUpdate = itemUpdate;
        _virtualItems.Resize(count);
        _rangeStart = _rangeEnd = 0;
        InitScrolling();
    });
}

void ListView::RunPass(std::function<void()> pass) {
    // Passes call the game in the middle of a walk over the entries, so they run one after the other, never nested.
    _passes.push_back(std::move(pass));
    if (_passes.size() > 1) {
        return;
    }
    const Host::ScopeExit finish([this] { _passes.clear(); });
    for (std::size_t i = 0; i < _passes.size() && !IsDying(); ++i) {
        std::exchange(_passes[i], nullptr)();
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
    return {RootPosY(), static_cast<float>(ListViewItem->ItemHeight), -GetClipRect().Height};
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
    }
    return result;
}

void ListView::RefreshAllItems() {
    if (_virtualItems.empty()) {
        return;
    }
    const Band band = CurrentBand();
    _runRootPosY = band.RootPosY;
    _rangeStart = _rangeEnd = 0;
    bool isAnyVisible = false;
    for (VirtualItem& entry : _virtualItems) {
        if (!ShouldRealize(band, entry.Index)) {
            Virtualize(entry);
            continue;
        }
        if (!std::exchange(isAnyVisible, true)) {
            _rangeStart = entry.Index;
        }
        _rangeEnd = entry.Index;
        entry.IsRealized() ? Bind(entry) : Realize(entry);
    }
    if (!isAnyVisible) {
        RestartRun(band);
    }
}

void ListView::FollowRoot() {
    if (_virtualItems.empty()) {
        return;
    }
    const Band band = CurrentBand();
    bool growsAtEnd = band.RootPosY > std::exchange(_runRootPosY, band.RootPosY);

    int& trailing = growsAtEnd ? _rangeStart : _rangeEnd;
    while (_rangeStart < _rangeEnd && !ShouldRealize(band, trailing)) {
        Virtualize(_virtualItems[trailing]);
        trailing += growsAtEnd ? 1 : -1;
    }
    if (_rangeStart == _rangeEnd && !ShouldRealize(band, _rangeStart)) {
        RestartRun(band);
        growsAtEnd = true;
    }
    while (growsAtEnd && _rangeEnd < DataCount() - 1 && ShouldRealize(band, _rangeEnd + 1)) {
        Realize(_virtualItems[++_rangeEnd]);
    }
    while (!growsAtEnd && _rangeStart > 0 && ShouldRealize(band, _rangeStart - 1)) {
        Realize(_virtualItems[--_rangeStart]);
    }
}

/// For when the band has left the whole run behind: its one entry moves to the first cell that is not above the band,
/// or to the last cell.
void ListView::RestartRun(const Band& band) {
    const auto first = std::partition_point(_virtualItems.begin(), _virtualItems.end() - 1,
                                            [&](const VirtualItem& entry) { return band.Bottom(entry) > 0; });
    if (first->Index != _rangeStart) {
        Virtualize(_virtualItems[_rangeStart]);
    }
    _rangeStart = _rangeEnd = first->Index;
    Realize(*first);
}

void ListView::Realize(VirtualItem& entry) {
    if (entry.IsRealized() || !_pool) {
        return;
    }
    entry.CurContent = _pool->Get(ListViewItem->Owner(), Root);
    if (entry.CurContent) {
        entry.CurContent->LocalPosition = entry.LocalPosition;
        Bind(entry);
    }
}

void ListView::Bind(const VirtualItem& entry) {
    if (entry.IsRealized()) {
        Host::Log::Guard(
            [&] { _internalItemUpdate(entry.CurContent->RequireComponent<BaseListViewItem>(), entry.Index); });
    }
}

void ListView::Virtualize(VirtualItem& entry) {
    if (const Ref<SceneObject> instance = std::exchange(entry.CurContent, nullptr)) {
        instance->SendMessage(VirtualItem::VirtualizeMessage);
        if (_pool) {
            _pool->Release(instance);
        }
    }
}

}  // namespace QuorCommon
