/*
 * Prints the sample's steps, engine log and version screen as plain lines: results go to standard
 * output, log lines to the error stream. The version view thins out a download's texts, for which
 * SetTotalProgress has to come before the SetTextInfo it affects.
 */
#include "Terminal.h"

#include <iostream>
#include <utility>

#include <fmt/core.h>

#include "Host/System/Format.h"

namespace Sample {
namespace {

void PrintDetail(std::string_view detail) {
    PrintStep("", "| " + std::string(detail));
}

}  // namespace

void PrintStep(std::string_view step, std::string_view outcome) {
    std::cout << fmt::format("{:<16} {}", step, outcome) << std::endl;
}

TerminalLog::TerminalLog(bool isVerbose)
    : _listener([isVerbose](Host::LogType type, const std::string& line) {
          if (isVerbose || type == Host::LogType::Error || type == Host::LogType::Exception) {
              std::cerr << Host::Format("[{0}] {1}\n", type, line);
          }
      }) {
    Host::Log::SetPrinting(false);
}

void TerminalVersionView::SetTextInfo(const std::string& info) {
    // The flag is cleared on reading, so it drops one text at most. A dropped text does not reach
    // `_lastInfo`, so the same text can still be printed later.
    if (!std::exchange(_skipsNextInfo, false) && std::exchange(_lastInfo, info) != info) {
        PrintDetail(info);
    }
}

void TerminalVersionView::SetTotalProgress(float p) {
    const auto tenth = static_cast<int>(p * 10);
    // After 0.31, a value of 0.38 gives tenth 3 again and mutes the next text; 0.40 gives 4 and
    // lets it through.
    _skipsNextInfo = std::exchange(_lastTenth, tenth) == tenth;
}

Host::Task<bool> TerminalVersionView::OnShowDialog(std::string info, bool showCancel) {
    PrintDetail(Host::Format("dialog: {0} [{1}]", info, showCancel ? "cancel" : "confirm"));
    co_return !showCancel;
}

}  // namespace Sample
