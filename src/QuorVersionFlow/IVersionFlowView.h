#pragma once

#include <string>

#include "Host/Engine/Task.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// The game's version screen.
class IVersionFlowView {
public:
    virtual ~IVersionFlowView() = default;

    virtual void SetTextInfo(const std::string& info) = 0;

    // Of the current file and of the whole download, from 0 to 1.
    virtual void SetProgress(float p) = 0;
    virtual void SetTotalProgress(float p) = 0;

    /// Shows a message with a confirm button, and perhaps a cancel button. Answers true for confirm.
    virtual Task<bool> OnShowDialog(std::string info, bool showCancel) = 0;
};

}  // namespace QuorCommon
