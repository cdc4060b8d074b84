#pragma once

#include <memory>

#include "Host/Engine/Component.h"

namespace QuorCommon {

class IUIBgMaskListener {
public:
    virtual ~IUIBgMaskListener() = default;

    virtual void OnMaskPress(bool isPress) = 0;
    virtual void OnMaskClick() = 0;
};

/// The background behind a window. It only holds the listener; the game's input code calls that.
class BgMask : public Host::Component {
public:
    std::shared_ptr<IUIBgMaskListener> Listener;

    void SetListener(std::shared_ptr<IUIBgMaskListener> listener) { Listener = std::move(listener); }
};

}  // namespace QuorCommon
