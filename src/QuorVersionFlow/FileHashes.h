#pragma once

#include <atomic>
#include <cstddef>
#include <future>
#include <string>
#include <vector>

namespace QuorCommon::Detail {

/// The hashes of some files, which are computed side by side and in their order, on a thread for each core.
class FileHashes {
public:
    explicit FileHashes(const std::vector<std::string>& paths);

    /// Waits for the files that are being read, and leaves out the rest.
    ~FileHashes() { _next = _jobs.size(); }

    /// Waits for one file, and gives or raises what `CommonUtils::ComputeHash` does. Once for each index.
    std::string Take(std::size_t index) { return _hashes.at(index).get(); }

private:
    void Work();

    std::vector<std::packaged_task<std::string()>> _jobs;
    std::vector<std::future<std::string>> _hashes;
    std::atomic<std::size_t> _next = 0;
    std::vector<std::future<void>> _workers;  ///< Last, so that they end before what they use.
};

}  // namespace QuorCommon::Detail
