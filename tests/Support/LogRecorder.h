#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Host/Engine/Log.h"

namespace Support {

/// Keeps the log in place of printing it, and prints it when the test has failed.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    std::vector<std::string> Infos() const { return Lines(Host::LogType::Log); }
    std::vector<std::string> Warnings() const { return Lines(Host::LogType::Warning); }
    std::vector<std::string> Errors() const { return Lines(Host::LogType::Error); }
    std::vector<std::string> Exceptions() const { return Lines(Host::LogType::Exception); }

    /// Every line of every type, each ended by a line break.
    std::string All() const;

    void Clear();

private:
    std::vector<std::string> Lines(Host::LogType type) const;

    mutable std::mutex _mutex;
    std::vector<std::pair<Host::LogType, std::string>> _lines;
    Host::LogListener _listener;
};

}  // namespace Support
