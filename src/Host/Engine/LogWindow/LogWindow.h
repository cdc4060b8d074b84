#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Host/Engine/Component.h"
#include "Host/Engine/Log.h"
#include "Host/System/Callback.h"

namespace Host {

/// The in-game log window. While it is enabled it takes in the log lines of every thread, and shows them above a
/// command field.
class LogWindow final : public Component {
public:
    /// One line, and how often it has been logged.
    struct Entry {
        LogType Type = LogType::Log;
        std::string Message;
        std::string StackTrace;  ///< Empty for a plain information line.
        std::int64_t Count = 1;
    };

    /// Beyond this the oldest are forgotten.
    static constexpr std::size_t MaxEntries = 1000;

    bool ClearCommandAfterExecution = true;
    QUOR_SETTINGS(Component, ClearCommandAfterExecution)

    /// Gets each line once it has been taken in, also a repeat. It is read when the window is enabled, and called like
    /// a `LogListener`: on the thread that logs, and it must not log or throw.
    Callback<void(const Entry& entry)> OnLineTaken;

    /// Gets each command line that is entered. When it is not set, `CommandRegistry` does.
    Callback<void(const std::string& line)> OnCommand;

    /// For the engine's owner, who stands in for the keyboard: types into the command field. A line feed enters what
    /// the field holds.
    void Type(std::string_view characters);

private:
    void OnEnable() override;
    void OnDisable() override { _listener.reset(); }
    void OnGUI() override;

    Entry TakeIn(LogType type, const std::string& line);
    void EnterCommand();

    std::mutex _mutex;  ///< Guards the entries.
    std::deque<Entry> _entries;

    std::string _commandField;
    std::optional<float> _scroll;  ///< None while the list follows the newest line.
    std::optional<LogListener> _listener;
};

}  // namespace Host
