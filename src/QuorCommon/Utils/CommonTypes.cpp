/*
 * Builds the table of type entries through which the classes of this library can be found while
 * the program runs. `CommonTypes` names the classes in one braced list, and `Entry` turns each
 * name into a `TypeEntry` that carries the assembly name from `AssemblyUtils`. The template
 * arguments after a class are further types it can be found as: the two engine bases are worked
 * out at compile time, the others are written by hand. Nothing is kept between calls. The headers
 * are included in full because the test for a base class needs the complete type.
 */
#include "QuorCommon/Utils/CommonTypes.h"

#include "QuorCommon/Audio/AudioChannel.h"
#include "QuorCommon/Audio/AudioManager.h"
#include "QuorCommon/Audio/IAudioLoader.h"
#include "QuorCommon/Build/BuildConfig.h"
#include "QuorCommon/Crypto/AesGcm.h"
#include "QuorCommon/Helpers/CallbackQueue.h"
#include "QuorCommon/Helpers/DelayAction.h"
#include "QuorCommon/Helpers/IntervalTrigger.h"
#include "QuorCommon/Helpers/StampGenerator.h"
#include "QuorCommon/ListView/BaseListViewItem.h"
#include "QuorCommon/ListView/CanvasListView.h"
#include "QuorCommon/ListView/ListView.h"
#include "QuorCommon/ListView/ListViewArrow.h"
#include "QuorCommon/Net/FTPUtils.h"
#include "QuorCommon/Net/IPStringParser.h"
#include "QuorCommon/Net/NetBufferExtension.h"
#include "QuorCommon/Net/WebUtils.h"
#include "QuorCommon/Pools/CacheProcessors.h"
#include "QuorCommon/Pools/MaterialPool.h"
#include "QuorCommon/Pools/SceneObjectPool.h"
#include "QuorCommon/Pools/SceneObjectPoolCacheCore.h"
#include "QuorCommon/Pools/SceneObjectPoolItem.h"
#include "QuorCommon/Progress/ProgressListeners.h"
#include "QuorCommon/Progress/ProgressiveUpdater.h"
#include "QuorCommon/Progress/UpdateSceneObject.h"
#include "QuorCommon/StateMachine/State.h"
#include "QuorCommon/StateMachine/StateMachine.h"
#include "QuorCommon/Threading/AsyncWaitExtension.h"
#include "QuorCommon/Threading/MainThreadSynchronizer.h"
#include "QuorCommon/Timers/Timer.h"
#include "QuorCommon/Timers/TimerExtension.h"
#include "QuorCommon/Timers/TimerManager.h"
#include "QuorCommon/UI/BgMask.h"
#include "QuorCommon/UI/DragWithConstantY.h"
#include "QuorCommon/UI/EmptyGraphic.h"
#include "QuorCommon/UI/PointerTriggers.h"
#include "QuorCommon/UI/SpriteAnimation.h"
#include "QuorCommon/UI/TabPageController.h"
#include "QuorCommon/UI/TrailClearWhenDisabled.h"
#include "QuorCommon/UI/WorldPosTracker.h"
#include "QuorCommon/Utils/AndroidNativeUtils.h"
#include "QuorCommon/Utils/ApplicationUtils.h"
#include "QuorCommon/Utils/CommonUtils.h"
#include "QuorCommon/Utils/DateTimeUtils.h"
#include "QuorCommon/Utils/DebugUtils.h"
#include "QuorCommon/Utils/DeviceEnvironment.h"
#include "QuorCommon/Utils/EngineUtils.h"
#include "QuorCommon/Utils/FilePathUtils.h"
#include "QuorCommon/Utils/GUIHelper.h"
#include "QuorCommon/Utils/GizmosUtils.h"
#include "QuorCommon/Utils/LogSelfExtension.h"
#include "QuorCommon/Utils/PropertyStr.h"
#include "QuorCommon/Utils/RandomUtils.h"
#include "QuorCommon/Utils/StringUtils.h"
#include "QuorCommon/Utils/TimeSpanUtils.h"
#include "QuorCommon/Utils/TransfUtils.h"

namespace QuorCommon {
namespace {

/// Whatever the engine owns can also be found as a `Host::Component` or a `Host::Object`.
template <class T, class... Bases>
TypeEntry Entry() {
    // The same name goes into whichever branch is compiled, so all entries made here belong to one
    // assembly.
    const std::string assembly(AssemblyUtils::CommonAssembly);
    // The component test has to come before the object test. A component is entered as a
    // `Host::Object` too, so the wider test, if it ran first, would also accept components and
    // leave `Host::Component` out of their bases. The branches not chosen are discarded for that
    // `T`, so `TypeEntry::Of` is instantiated with one list of bases per class.
    if constexpr (std::derived_from<T, Host::Component>) {
        // The bases written by hand come before the engine's. If `CanvasListView` is a component,
        // `Entry<CanvasListView, ListView>()` becomes `Of<CanvasListView, ListView,
        // Host::Component, Host::Object>`.
        return TypeEntry::Of<T, Bases..., Host::Component, Host::Object>(assembly);
    } else if constexpr (std::derived_from<T, Host::Object>) {
        // Reached by engine objects that are not components, so `Host::Component` must not be
        // named among their bases.
        return TypeEntry::Of<T, Bases..., Host::Object>(assembly);
    } else {
        // A class outside the engine's hierarchy gets just the bases written in the list, which
        // may be none: `Entry<T>()` then becomes `Of<T>`.
        return TypeEntry::Of<T, Bases...>(assembly);
    }
}

}  // namespace

// Each call builds the whole vector again and hands it over by value, so a caller may sort or
// extend its own without changing what the next call returns.
std::vector<TypeEntry> CommonTypes() {
    // Apart from the two engine bases nothing is deduced, so an interface or parent class has to
    // be written out, even when it is a base of another base: `UpdateTransform` names both
    // `BasePlacementListener<Host::Vector3>` and `BaseProgressListener`. A class template can
    // appear as a base once its arguments are given. The vector does not merge duplicates, so a
    // class written twice would have two entries.
    return {
        Entry<AudioChannel>(),
        Entry<AudioManager>(),
        Entry<IAudioLoader>(),
        Entry<BuildConfig>(),
        Entry<AesGcmCrypt::AesGcm>(),
        Entry<CallbackQueue>(),
        Entry<DelayAction>(),
        Entry<IntervalTrigger>(),
        Entry<StampGenerator>(),
        Entry<BaseListViewItem, Host::IDragHandler>(),
        Entry<CanvasListView, ListView>(),
        Entry<ListView>(),
        Entry<ListViewArrow>(),
        Entry<FTPUtils>(),
        Entry<IPStringParser>(),
        Entry<NetBufferExtension>(),
        Entry<WebUtils>(),
        Entry<ICacheProcessor>(),
        Entry<SetActiveProcessor, ICacheProcessor>(),
        Entry<SetScaleProcessor, ICacheProcessor>(),
        Entry<IMaterialProperties>(),
        Entry<MaterialPool>(),
        Entry<SceneObjectPool>(),
        Entry<SceneObjectPoolCacheCore>(),
        Entry<SceneObjectPoolItem>(),
        Entry<BaseProgressListener>(),
        Entry<UpdateRotation, BaseProgressListener>(),
        Entry<UpdateTransform, BasePlacementListener<Host::Vector3>, BaseProgressListener>(),
        Entry<UpdateRectTransform, BasePlacementListener<Host::Vector2>, BaseProgressListener>(),
        Entry<UpdateGraphicAlpha, BaseProgressListener>(),
        Entry<UpdateGraphicListAlpha, BaseProgressListener>(),
        Entry<ProgressiveUpdater>(),
        Entry<UpdateSceneObject>(),
        Entry<IState>(),
        Entry<StateMachine>(),
        Entry<AsyncWaitExtension>(),
        Entry<MainThreadSynchronizer>(),
        Entry<Timer>(),
        Entry<TimerExtension>(),
        Entry<TimerManager>(),
        Entry<IUIBgMaskListener>(),
        Entry<BgMask>(),
        Entry<IDragActionHandler>(),
        Entry<DragWithConstantY, Host::IColliderPointerHandler>(),
        Entry<EmptyGraphic, Host::Graphic>(),
        Entry<LongPressEventTrigger, Host::IPointerDownHandler, Host::IPointerUpHandler, Host::IPointerExitHandler,
              Host::IPointerClickHandler>(),
        Entry<DoubleClickEventTrigger, Host::IPointerDownHandler, Host::IPointerClickHandler>(),
        Entry<SpriteAnimation>(),
        Entry<CanvasSpriteAnimation, SpriteAnimation>(),
        Entry<SpriteRendererAnimation, SpriteAnimation>(),
        Entry<ITabTitle>(),
        Entry<TabPageController>(),
        Entry<TrailClearWhenDisabled>(),
        Entry<WorldPosTracker>(),
        Entry<AndroidNativeUtils>(),
        Entry<ApplicationUtils>(),
        Entry<AssemblyUtils>(),
        Entry<CommonUtils>(),
        Entry<DateTimeUtils>(),
        Entry<DebugUtils>(),
        Entry<DeviceEnvironment>(),
        Entry<EngineUtils>(),
        Entry<FilePathUtils>(),
        Entry<GUIHelper>(),
        Entry<GizmosUtils>(),
        Entry<LogSelfExtension>(),
        Entry<PropertyStr>(),
        Entry<RandomUtils>(),
        Entry<StringUtils>(),
        Entry<TimeSpanUtils>(),
        Entry<TransfUtils>(),
    };
}

}  // namespace QuorCommon
