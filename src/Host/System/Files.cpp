#include "Host/System/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Text.h"

namespace Host::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t BlockSize = 64 * 1024;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path,
                       std::error_code cause = {errno, std::generic_category()}) {
    throw IoError(Format("Cannot {0} {1}: {2}", verb, path.string(), cause.message()));
}

class OpenFile {
public:
    OpenFile(fs::path path, int flags, Access access = Access::Usual)
        : _path(std::move(path)),
          _descriptor(open(_path.c_str(), flags | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0666)) {
        if (_descriptor < 0) {
            Fail("open", _path);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    /// Fills the beginning of the buffer and gives that part, which is empty at the end of the file.
    ByteView Read(std::span<std::uint8_t> buffer) {
        return buffer.first(Retrying("read", [&] { return read(_descriptor, buffer.data(), buffer.size()); }));
    }

    void Write(ByteView content) {
        while (!content.empty()) {
            // One write of many megabytes can take several times as long as the same bytes in blocks.
            const std::size_t size = std::min(content.size(), BlockSize);
            content = content.subspan(Retrying("write", [&] { return write(_descriptor, content.data(), size); }));
        }
    }

    void Flush() {
        // Some file systems cannot do this for a folder, and say so with EINVAL.
        Retrying("sync", [&] { return fsync(_descriptor) == 0 || errno == EINVAL ? 0 : -1; });
    }

private:
    template <class SystemCall>
    std::size_t Retrying(std::string_view verb, SystemCall call) {
        while (true) {
            if (const auto result = call(); result >= 0) {
                return static_cast<std::size_t>(result);
            }
            if (errno != EINTR) {
                Fail(verb, _path);
            }
        }
    }

    fs::path _path;
    int _descriptor;
};

constexpr int Overwriting = O_WRONLY | O_CREAT | O_TRUNC;

}  // namespace

bool Exists(const fs::path& path) {
    std::error_code failure;
    const fs::file_status status = fs::status(path, failure);
    if (failure && status.type() != fs::file_type::not_found && failure != std::errc::filename_too_long) {
        Fail("reach", path, failure);
    }
    return fs::is_regular_file(status);
}

std::int64_t Size(const fs::path& path) {
    std::error_code failure;
    const auto size = fs::file_size(path, failure);
    if (failure) {
        Fail("measure", path, failure);
    }
    return static_cast<std::int64_t>(size);
}

std::vector<fs::path> List(const fs::path& folder, bool withSubfolders) try {
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(fs::absolute(folder)), end; entry != end; ++entry) {
        if (!withSubfolders) {
            entry.disable_recursion_pending();
        }
        std::error_code brokenLink;
        if (entry->is_symlink() ? entry->is_regular_file(brokenLink) : entry->is_regular_file()) {
            files.push_back(entry->path());
        }
    }
    return files;
} catch (const fs::filesystem_error& error) {
    Fail("list", folder, error.code());
}

void ReadInBlocks(const fs::path& path, const std::function<void(ByteView)>& consume) {
    OpenFile file(path, O_RDONLY);
    Bytes buffer(BlockSize);
    for (ByteView block = file.Read(buffer); !block.empty(); block = file.Read(buffer)) {
        consume(block);
    }
}

Bytes ReadBytes(const fs::path& path) {
    Bytes content;
    std::error_code failure;
    if (const auto size = fs::file_size(path, failure); !failure) {
        content.reserve(size);
    }
    ReadInBlocks(path, [&](ByteView block) { content.insert(content.end(), block.begin(), block.end()); });
    return content;
}

std::string ReadText(const fs::path& path) {
    return DecodeUtf8(AsChars(ReadBytes(path)));
}

void Write(const fs::path& path, ByteView content) {
    OpenFile(path, Overwriting).Write(content);
}

std::optional<IoError> WriteAtomically(const fs::path& path, ByteView content, Access access) {
    const fs::path staged = fs::path(path) += ".tmp";
    OpenFile file(staged, Overwriting, access);
    file.Write(content);
    file.Flush();
    Move(staged, path);
    // The file is new from here on, so what fails now only leaves that unsure.
    try {
        FlushName(path);
    } catch (const IoError& failure) {
        return failure;
    }
    return std::nullopt;
}

void FlushName(const fs::path& path) {
    OpenFile(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY).Flush();
}

void Copy(const fs::path& from, const fs::path& to) {
    std::error_code failure;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, failure);
    if (failure) {
        Fail("copy", from, failure);
    }
}

void Move(const fs::path& from, const fs::path& to) {
    std::error_code failure;
    fs::rename(from, to, failure);
    if (failure) {
        Fail("replace", to, failure);
    }
}

void CreateFolder(const fs::path& path) {
    std::error_code failure;
    fs::create_directories(path, failure);
    if (failure) {
        Fail("create", path, failure);
    }
}

void RemoveFolder(const fs::path& path) {
    std::error_code failure;
    fs::remove_all(path, failure);
    if (failure) {
        Fail("remove", path, failure);
    }
}

void Remove(const fs::path& path) {
    std::error_code failure;
    fs::remove(path, failure);
    if (failure) {
        Fail("remove", path, failure);
    }
}

}  // namespace Host::Files
