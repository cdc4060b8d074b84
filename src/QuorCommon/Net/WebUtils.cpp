/*
 * Downloads over HTTP as a coroutine that repeats a request until it gets status 200. `Get` turns
 * the callback of one request into something to await, by looking for the answer once a frame.
 */
#include "QuorCommon/Net/WebUtils.h"

#include <utility>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Format.h"

namespace QuorCommon {
namespace {

constexpr int StatusOk = 200;
constexpr int FirstErrorStatus = 400;

Task<Host::HttpResponse> Get(std::string url, WebUtils::UpdateHandler onUpdate) {
    // Shared with the callback, which can then still store an answer if the coroutine's frame is
    // already gone.
    const auto answer = std::make_shared<std::optional<Host::HttpResponse>>();
    const auto request = Host::Engine::Current().Http().Send(
        {.Url = std::move(url)}, [answer](Host::HttpResponse response) { *answer = std::move(response); });
    while (!answer->has_value()) {
        onUpdate.CallIfSet(*request);
        co_await Host::NextFrame();
    }
    co_return std::move(**answer);
}

/// Empty for an answer that is no error.
std::string ErrorOf(const Host::HttpResponse& response) {
    // A 404 gives "HTTP status 404"; below 400 the text is whatever `Failure` holds. If that is
    // empty, as it may be for a 204, the caller retries without logging.
    return response.Status >= FirstErrorStatus ? Host::Format("HTTP status {0}", response.Status) : response.Failure;
}

}  // namespace

Task<Host::Bytes> WebUtils::DownloadFromUrl(std::string url, UpdateHandler onUpdate) {
    while (true) {
        Host::HttpResponse response = co_await Get(url, onUpdate);
        if (response.Status == StatusOk) {
            co_return std::move(response.Body);
        }
        if (const std::string error = ErrorOf(response); !error.empty()) {
            Host::Log::Error(Host::Format("DownloadFromUrl error {0} \n{1}", error, url));
        }
        co_await Host::WaitSeconds(RetryInternalInSec);
    }
}

}  // namespace QuorCommon
