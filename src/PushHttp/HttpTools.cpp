/*
 * Sends one blocking request and turns its outcome into either the answer's text or an `IoError`.
 * Both public methods only prepare the address and the content, and leave the judging of the
 * answer to `Exchange`.
 */
#include "PushHttp/HttpTools.h"

#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Http.h"
#include "Host/System/Text.h"

namespace PushSDK {
namespace {

constexpr std::chrono::seconds Timeout{10};

std::string Exchange(std::string url, std::optional<Host::HttpContent> content) {
    const Host::HttpResponse response =
        Host::HttpClient::SendBlocking({.Url = std::move(url), .Content = std::move(content), .Timeout = Timeout});
    if (response.State != Host::HttpState::Finished) {
        throw Host::IoError(Host::Format("No answer from {0}: {1}", response.Url, response.Failure));
    }
    // The division keeps the first digit: 204 gives 2 and passes, 304 gives 3 and raises.
    if (response.Status / 100 != 2) {
        throw Host::IoError(Host::Format("Status {0} from {1}", response.Status, response.Url));
    }
    return Host::DecodeUtf8(Host::AsChars(response.Body));
}

}  // namespace

std::string HttpTools::HttpPost(const std::string& url, std::string content) {
    Host::Log::Info("url: " + url);
    return Exchange(url, Host::HttpContent{.Type = "application/json", .Body = std::move(content)});
}

std::string HttpTools::Get(std::string url, const std::vector<std::pair<std::string, std::string>>& dic) {
    char separator = '?';
    for (const auto& [key, value] : dic) {
        // The first entry brings '?' and later ones '&', as in "?a=1&b=2", so `url` must not have
        // a query yet.
        url += std::exchange(separator, '&') + Host::Format("{0}={1}", key, value);
    }
    return Exchange(std::move(url), std::nullopt);
}

}  // namespace PushSDK
