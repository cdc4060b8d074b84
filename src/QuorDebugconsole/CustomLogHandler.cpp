#include "QuorDebugconsole/CustomLogHandler.h"

#include <atomic>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Preferences.h"
#include "Host/System/DateTime.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorDebugconsole/DebugConsole.h"

namespace QuorCommon {
namespace {

/// Outside the engine's state, because every thread that logs reads it.
std::atomic<bool> isLogOpen = false;

/// The main thread's side, which switches logging off as the engine ends.
struct Installation {
    bool HasHandler = false;

    ~Installation() { isLogOpen = false; }
};

/// Such as "[12-18 09:30:15:7] ": the millisecond has no leading zeros.
std::string TimePrefix() {
    const Host::LocalTime now = Host::WallClock::LocalNow();
    const auto millisecond = now - std::chrono::floor<std::chrono::seconds>(now);
    return Host::Format("[{0}:{1}] ", Host::FormatDateTime(now, "MM-dd HH:mm:ss"), millisecond.count());
}

}  // namespace

void CustomLogHandler::Init() {
    if (!std::exchange(Host::EngineState<Installation>().HasHandler, true)) {
        Host::Log::SetHandler(std::make_shared<CustomLogHandler>(Host::Log::Handler()));
    }
    InitLogOpen();
}

void CustomLogHandler::InitLogOpen() {
    OpenLog(Host::Preferences::GetInt(PlayerPrefs_IsLogOpen, 1) == 1);
}

void CustomLogHandler::OpenLog(bool isOpen) {
    Host::EngineState<Installation>();  // Made now, so that logging is switched off as the engine ends.
    if (isOpen != isLogOpen) {
        // Switched only once it is saved, so that a switch that cannot be saved just now is tried again.
        Host::Preferences::SetIntAndSave(PlayerPrefs_IsLogOpen, isOpen ? 1 : 0);
        isLogOpen = isOpen;
    }
}

bool CustomLogHandler::IsLogOpen() {
    return isLogOpen;
}

CustomLogHandler::CustomLogHandler(std::shared_ptr<Host::ILogHandler> engineLogHandler)
    : _engineLogHandler(std::move(Host::Require(engineLogHandler, "The engine's log handler"))) {}

template <class Call>
void CustomLogHandler::Forward(Call call) {
    const std::scoped_lock lock(_mutex);
    try {
        call();
    } catch (...) {
        // The warning comes through here again, and a failure to report a failure has nowhere left to go.
        if (!std::exchange(_isReportingFailure, true)) {
            try {
                Host::Log::Warning(Host::MessageOf(std::current_exception()));
            } catch (...) {
            }
            _isReportingFailure = false;
        }
    }
}

void CustomLogHandler::LogFormat(Host::LogType logType, const Host::Object* context, std::string_view format,
                                 std::span<const std::string_view> args) {
    if (DebugConsole::NeedToLog() || logType == Host::LogType::Error || logType == Host::LogType::Exception) {
        Forward([&] { _engineLogHandler->LogFormat(logType, context, TimePrefix().append(format), args); });
    }
}

void CustomLogHandler::LogException(const std::exception& exception, const Host::Object* context) {
    Forward([&] { _engineLogHandler->LogException(exception, context); });
}

}  // namespace QuorCommon
