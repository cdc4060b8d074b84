#pragma once

#include <filesystem>
#include <utility>

namespace Support {

/// Keeps a file or folder from being read for as long as it lives, also by root, who passes every permission.
class [[nodiscard]] Outage {
public:
    enum class Kind {
        Unreachable,  ///< Even the question whether it exists fails.
        Unreadable,   ///< A file is there, and reading it fails.
    };

    explicit Outage(std::filesystem::path path, Kind kind = Kind::Unreachable) : _path(std::move(path)) {
        std::filesystem::rename(_path, _aside);
        std::filesystem::create_symlink(kind == Kind::Unreachable ? _path : "/proc/self/mem", _path);
    }
    Outage(const Outage&) = delete;
    Outage& operator=(const Outage&) = delete;

    /// What was written in its place meanwhile stays, as it would have replaced the real one.
    ~Outage() {
        if (std::filesystem::is_symlink(_path)) {
            std::filesystem::remove(_path);
            std::filesystem::rename(_aside, _path);
        }
    }

private:
    std::filesystem::path _path;
    std::filesystem::path _aside = std::filesystem::path(_path) += ".aside";
};

}  // namespace Support
