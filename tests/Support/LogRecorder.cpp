/*
 * Gathers log lines with their types in one list, under a mutex that every reader takes as well,
 * and turns the log's own printing off for as long as the recorder lives.
 */
#include "Support/LogRecorder.h"

#include <iostream>

#include <gtest/gtest.h>

namespace Support {

LogRecorder::LogRecorder()
    : _listener([this](Host::LogType type, const std::string& line) {
          const std::scoped_lock lock(_mutex);
          _lines.emplace_back(type, line);
      }) {
    Host::Log::SetPrinting(false);
}

LogRecorder::~LogRecorder() {
    // HasFailure asks about the running test, so the recorder must be destroyed before that test
    // ends, as a fixture's member is.
    if (testing::Test::HasFailure()) {
        std::cerr << "The log:\n" << All();
    }
    Host::Log::SetPrinting(true);
}

std::string LogRecorder::All() const {
    const std::scoped_lock lock(_mutex);
    std::string all;
    for (const auto& [type, line] : _lines) {
        all += line + '\n';
    }
    return all;
}

void LogRecorder::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
}

std::vector<std::string> LogRecorder::Lines(Host::LogType type) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& [lineType, line] : _lines) {
        if (lineType == type) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace Support
