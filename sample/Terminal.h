#pragma once

#include <string>
#include <string_view>

#include "Host/Engine/Log.h"
#include "QuorVersionFlow/IVersionFlowView.h"

namespace Sample {

/// Prints the line of a step that is done.
void PrintStep(std::string_view step, std::string_view outcome);

/// While it lives, the engine's log goes to the error stream: all of it, or only its errors.
class TerminalLog {
public:
    explicit TerminalLog(bool isVerbose);

private:
    Host::LogListener _listener;
};

/// The version screen. It asks nothing: it confirms what can only be confirmed, and declines the rest, which on Wi-Fi
/// is only ever a retry.
class TerminalVersionView final : public QuorCommon::IVersionFlowView {
public:
    void SetTextInfo(const std::string& info) override;
    void SetProgress(float) override {}
    void SetTotalProgress(float p) override;
    Host::Task<bool> OnShowDialog(std::string info, bool showCancel) override;

private:
    std::string _lastInfo;
    int _lastTenth = 0;

    /// A download sets a new text in each frame. Those between two tenths of the way are not worth a line.
    bool _skipsNextInfo = false;
};

}  // namespace Sample
