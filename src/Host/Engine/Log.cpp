#include "Host/Engine/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"

namespace Host {
namespace {

class EngineLogHandler final : public ILogHandler {
public:
    std::atomic<bool> IsPrinting = true;

    void LogFormat(LogType logType, const Object*, std::string_view format,
                   std::span<const std::string_view> args) override {
        Publish(logType, args.empty() ? std::string(format) : FormatList(format, args));
    }

    void LogException(const std::exception& exception, const Object*) override {
        Publish(LogType::Exception, exception.what());
    }

    std::uint64_t Add(LogListener::Callback listener) {
        const std::scoped_lock lock(_mutex);
        _listeners.emplace(_nextId, std::move(listener));
        return _nextId++;
    }

    void Remove(std::uint64_t id) {
        const std::scoped_lock lock(_mutex);
        const auto removed = _listeners.extract(id);  // What it captured may end other listeners.
    }

private:
    void Publish(LogType type, const std::string& line) {
        const std::scoped_lock lock(_mutex);
        if (IsPrinting) {
            const std::string printed = Format("[{0}] {1}\n", type, line);
            std::fwrite(printed.data(), 1, printed.size(), stderr);
        }
        // By id, and only as far as they reached at first: a listener may make and end listeners.
        const std::uint64_t endId = _nextId;
        for (auto next = _listeners.begin(); next != _listeners.end() && next->first < endId;) {
            const std::uint64_t id = next->first;
            next->second.CallIfSet(type, line);
            next = _listeners.upper_bound(id);
        }
    }

    std::recursive_mutex _mutex;
    std::map<std::uint64_t, LogListener::Callback> _listeners;
    std::uint64_t _nextId = 0;
};

struct Logger {
    const std::shared_ptr<EngineLogHandler> Own = std::make_shared<EngineLogHandler>();
    std::mutex Mutex;
    std::shared_ptr<ILogHandler> Current = Own;
};

/// Never destroyed, so that other threads and static destructors may log to the very end.
Logger& TheLogger() {
    static Logger& logger = *new Logger;
    return logger;
}

/// Every failure that is logged passes here, and its message may hold an address as a line may.
void LogMasked(const std::exception& exception) {
    if (const std::optional<std::string> masked = MaskAddresses(exception.what())) {
        Log::Handler()->LogException(Error(*masked), nullptr);
    } else {
        Log::Handler()->LogException(exception, nullptr);
    }
}

}  // namespace

void Log::Write(LogType type, std::string_view line) {
    // Every line that prints an address passes here, and an address can be told wherever it stands in a line.
    const std::optional<std::string> masked = MaskAddresses(line);
    const std::string_view text = masked ? std::string_view(*masked) : line;
    Handler()->LogFormat(type, nullptr, "{0}", {&text, 1});
}

void Log::Exception(const std::exception_ptr& failure) {
    // This is where failures end, destructors' included, so a failing handler has nowhere left to report to.
    try {
        try {
            std::rethrow_exception(failure ? failure : std::make_exception_ptr(Host::Error(MessageOf(failure))));
        } catch (const ConfidentialFormatError& error) {
            LogMasked(error.WithoutInput());
        } catch (const std::exception& exception) {
            LogMasked(exception);
        } catch (...) {
            LogMasked(Host::Error(MessageOf(failure)));
        }
    } catch (...) {
    }
}

std::shared_ptr<ILogHandler> Log::Handler() {
    const std::scoped_lock lock(TheLogger().Mutex);
    return TheLogger().Current;
}

void Log::SetHandler(std::shared_ptr<ILogHandler> handler) {
    Require(handler, "The log handler");
    const std::scoped_lock lock(TheLogger().Mutex);
    TheLogger().Current.swap(handler);
}

void Log::SetPrinting(bool isPrinting) {
    TheLogger().Own->IsPrinting = isPrinting;
}

LogListener::LogListener(Callback callback) : _id(TheLogger().Own->Add(std::move(callback))) {}

LogListener::~LogListener() {
    TheLogger().Own->Remove(_id);
}

}  // namespace Host
