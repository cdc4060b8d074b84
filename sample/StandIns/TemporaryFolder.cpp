#include "StandIns/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "Host/System/Errors.h"

namespace StandIns {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "quor-XXXXXX") {
    if (mkdtemp(_path.data()) == nullptr) {
        throw Host::IoError("Cannot create " + _path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace StandIns
