#pragma once

#include <string>

#include "Host/Engine/Task.h"
#include "Host/System/Callback.h"
#include "Host/System/Http.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// The framework's one HTTP download.
class WebUtils {
public:
    using UpdateHandler = Host::Callback<void(const Host::HttpTransfer& request)>;

    /// The wait between two attempts, in seconds of game time.
    static constexpr float RetryInternalInSec = 2.0f;

    /// The body of the first answer with status 200. It tries without limit; only an address that is not valid, or a
    /// failure of `onUpdate`, fails the task. `onUpdate` runs once a frame while a request is under way.
    static Task<Host::Bytes> DownloadFromUrl(std::string url, UpdateHandler onUpdate = {});
};

}  // namespace QuorCommon
