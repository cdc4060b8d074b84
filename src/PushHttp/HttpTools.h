#pragma once

#include <string>
#include <utility>
#include <vector>

namespace PushSDK {

/// Requests that block the calling thread, for 10 seconds at most, and give the answer's text.
///
/// An address that is not valid raises an `ArgumentError`; no answer, or an error status, raises an `IoError`.
class HttpTools {
public:
    /// Posts a JSON text.
    static std::string HttpPost(const std::string& url, std::string content);

    /// The entries become the query, in their order and without escaping.
    static std::string Get(std::string url, const std::vector<std::pair<std::string, std::string>>& dic);
};

}  // namespace PushSDK
