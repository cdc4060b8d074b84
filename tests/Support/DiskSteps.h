#pragma once

#include <functional>
#include <string>

#include "Support/ScopedValue.h"

namespace Support {

/// The steps that make a written file last, which this program takes through here: each sync of a file or a folder,
/// and each rename. Only a power cut would show otherwise what has been synced, and a disk seldom fails at the one step
/// that a test is about.
struct DiskSteps {
    /// Hears each sync, with its descriptor, before it is done.
    static std::function<void(int descriptor)> OnSync;

    /// The steps taken so far.
    static int Taken;

    /// The number that the failing step will have when it is taken: it fails with EIO. None fails while this is 0 or
    /// lies behind `Taken`.
    static int Failing;

    /// "sync" or "rename", once a step has failed.
    static std::string Failed;

    /// Whether the step that is taken next fails, as `OnSync` may want to know of the sync that it hears.
    static bool FailsNext() { return Failing == Taken + 1; }

    /// Fails the step that is taken `step` steps from now, counted from 1, unless the result has gone by then.
    [[nodiscard]] static ScopedValue<int> FailIn(int step) {
        Failed.clear();
        return ScopedValue<int>(Failing, Taken + step);
    }
};

}  // namespace Support
