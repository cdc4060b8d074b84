/*
 * Hashes files on worker threads that share one atomic index: each worker claims the next job,
 * runs it and repeats until the index passes the end. The jobs are all queued before the first
 * worker starts, so the vector never grows while it is read.
 */
#include "QuorVersionFlow/FileHashes.h"

#include <algorithm>
#include <thread>

#include "QuorCommon/Utils/CommonUtils.h"

namespace QuorCommon::Detail {

FileHashes::FileHashes(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        _hashes.push_back(_jobs.emplace_back([path] { return CommonUtils::ComputeHash(path); }).get_future());
    }
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
    // Three files on eight cores start three workers, and an empty list starts none.
    while (_workers.size() < std::min(cores, paths.size())) {
        _workers.push_back(std::async(std::launch::async, &FileHashes::Work, this));
    }
}

void FileHashes::Work() {
    for (std::size_t index = _next++; index < _jobs.size(); index = _next++) {
        _jobs[index]();
    }
}

}  // namespace QuorCommon::Detail
