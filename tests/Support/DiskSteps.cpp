/*
 * Defines fsync and rename for the whole program, so that a test can make a chosen step fail. Both
 * ask Fails first, which numbers syncs and renames in one common count.
 */
#include "Support/DiskSteps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace Support {

std::function<void(int descriptor)> DiskSteps::OnSync;
int DiskSteps::Taken = 0;
int DiskSteps::Failing = 0;
std::string DiskSteps::Failed;

namespace {

bool Fails(const char* step) {
    // With Taken at 3, FailIn(2) sets Failing to 5: the fourth step passes and the fifth fails.
    if (++DiskSteps::Taken != DiskSteps::Failing) {
        return false;
    }
    DiskSteps::Failed = step;
    errno = EIO;
    return true;
}

}  // namespace
}  // namespace Support

// These take the place of the system's in every program that uses `DiskSteps`.

extern "C" int fsync(int descriptor) {
    if (Support::DiskSteps::OnSync) {
        Support::DiskSteps::OnSync(descriptor);
    }
    // Calling fsync here would call this function again, so a different system call does the work.
    return Support::Fails("sync") ? -1 : fdatasync(descriptor);
}

extern "C" int rename(const char* from, const char* to) {
    return Support::Fails("rename") ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}
