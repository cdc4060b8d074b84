#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Host/System/Callback.h"
#include "Host/System/Enum.h"

namespace Host {

class Object;

enum class LogType { Error, Assert, Warning, Log, Exception };
QUOR_ENUM(LogType, Error, Assert, Warning, Log, Exception)

/// What every line passes through. It is called on the thread that logs.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;

    /// The line is `format` with "{0}", "{1}", ... filled from `args`. `context` may be null.
    virtual void LogFormat(LogType logType, const Object* context, std::string_view format,
                           std::span<const std::string_view> args) = 0;
    virtual void LogException(const std::exception& exception, const Object* context) = 0;
};

/// The engine's log. Any thread may use it, with or without an engine. The password, the query and the fragment of each
/// address in a line or in a failure's message are masked as `MaskAddresses` masks them, whatever else the text holds.
class Log {
public:
    static void Info(std::string_view line) { Write(LogType::Log, line); }
    static void Warning(std::string_view line) { Write(LogType::Warning, line); }
    static void Error(std::string_view line) { Write(LogType::Error, line); }
    static void Exception(const std::exception_ptr& failure);

    /// Runs a callback whose failure must not stop its caller: an exception is logged and goes no further.
    template <class Callback>
    static void Guard(Callback&& callback) {
        try {
            std::forward<Callback>(callback)();
        } catch (...) {
            Exception(std::current_exception());
        }
    }

    /// At first the engine's own handler, which prints each line and tells the `LogListener`s. An engine that ends
    /// puts back the handler that it found.
    static std::shared_ptr<ILogHandler> Handler();
    static void SetHandler(std::shared_ptr<ILogHandler> handler);

    /// Whether the engine's own handler prints to the error stream. At first it does.
    static void SetPrinting(bool isPrinting);

private:
    static void Write(LogType type, std::string_view line);
};

/// For as long as it lives, hears every line that reaches the engine's own handler: one line at a time, on the thread
/// that logged it. The callback may make and end listeners, its own included, and may log: a line that it logs is heard
/// at once, before the listeners after it hear the line that they are told of. It must not throw.
class LogListener {
public:
    using Callback = Host::Callback<void(LogType type, const std::string& line)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    std::uint64_t _id;
};

}  // namespace Host
