#pragma once

#include <optional>
#include <string>

#include "Host/System/Bytes.h"

namespace QuorCommon {

class FTPUtils {
public:
    /// Fetches one file on the calling thread and passes every failure on. Gives its content, or writes it to
    /// `savePath` and gives none. A request that the server refuses leaves `savePath` as it was.
    static std::optional<Host::Bytes> Download(const std::string& ftpUrl, const std::string& savePath = "",
                                               const std::string& userName = "", const std::string& password = "");
};

}  // namespace QuorCommon
