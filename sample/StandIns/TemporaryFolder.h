#pragma once

#include <string>
#include <string_view>

namespace StandIns {

/// A new, empty folder that is removed with all its content when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

    /// The path of something inside the folder.
    std::string operator/(std::string_view name) const { return _path + '/' + std::string(name); }

private:
    std::string _path;
};

}  // namespace StandIns
