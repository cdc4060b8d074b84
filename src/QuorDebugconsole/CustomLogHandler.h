#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "Host/Engine/Log.h"

namespace QuorCommon {

/// Stands in front of the engine's log handler. Errors and exceptions always pass, and other lines only while
/// `DebugConsole::NeedToLog`. A line gets the local time as its prefix. Any thread may log.
class CustomLogHandler final : public Host::ILogHandler {
public:
    static constexpr const char* PlayerPrefs_IsLogOpen = "CustomLogHandler_IsLogOpen";

    /// Installs a handler for as long as the engine runs, and reads the switch. A second call does nothing.
    static void Init();

    /// Sets the switch as it was stored; on when it never was.
    static void InitLogOpen();

    /// A change is stored at once. Main thread only.
    static void OpenLog(bool isOpen);
    static bool IsLogOpen();

    explicit CustomLogHandler(std::shared_ptr<Host::ILogHandler> engineLogHandler);

    // A failure of the engine's handler is reported as a warning, and never reaches the caller.
    void LogFormat(Host::LogType logType, const Host::Object* context, std::string_view format,
                   std::span<const std::string_view> args) override;
    void LogException(const std::exception& exception, const Host::Object* context) override;

private:
    template <class Call>
    void Forward(Call call);

    std::shared_ptr<Host::ILogHandler> _engineLogHandler;
    std::recursive_mutex _mutex;
    bool _isReportingFailure = false;
};

}  // namespace QuorCommon
