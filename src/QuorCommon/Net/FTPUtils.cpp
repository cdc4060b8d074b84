/*
 * Fetches a file by FTP, block by block, into memory or onto the disk, depending on whether a save
 * path is given. Both ways pass a callback to the same `Retrieve` call, and the file is opened by
 * its first block rather than before the transfer.
 */
#include "QuorCommon/Net/FTPUtils.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Host/System/Ftp.h"

namespace QuorCommon {
namespace {

constexpr std::size_t MemoryBlockSize = 16384;
constexpr std::size_t FileBlockSize = 2048;

/// A file that is not touched until there is something to put into it.
class SavedFile {
public:
    explicit SavedFile(std::filesystem::path path) : _path(std::move(path)) {}

    void Append(Host::ByteView block) {
        Open() << Host::AsChars(block);
        Check();
    }

    // Opens the file here if no block has arrived, so an empty download still leaves an empty
    // file. A stream buffers its writes, so a failed one may show only on closing, and the
    // stream's destructor would not report it.
    void Close() {
        Open().close();
        Check();
    }

private:
    std::ofstream& Open() {
        if (!_stream.is_open()) {
            // The path is made absolute first, because a bare name such as "a.bin" has an empty
            // parent path.
            Host::Files::CreateFolder(std::filesystem::absolute(_path).parent_path());
            _stream.open(_path, std::ios::binary);
        }
        return _stream;
    }

    void Check() const {
        if (!_stream) {
            throw Host::IoError("Cannot write " + _path.string());
        }
    }

    std::filesystem::path _path;
    std::ofstream _stream;
};

}  // namespace

std::optional<Host::Bytes> FTPUtils::Download(const std::string& ftpUrl, const std::string& savePath,
                                              const std::string& userName, const std::string& password) {
    if (savePath.empty()) {
        Host::Bytes content;
        Host::Ftp::Retrieve({ftpUrl, userName, password, MemoryBlockSize},
                            [&](Host::ByteView block) { content.insert(content.end(), block.begin(), block.end()); });
        return content;
    }
    SavedFile file(savePath);
    Host::Ftp::Retrieve({ftpUrl, userName, password, FileBlockSize}, [&](Host::ByteView block) { file.Append(block); });
    file.Close();
    return std::nullopt;
}

}  // namespace QuorCommon
