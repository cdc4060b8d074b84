#include "QuorPlatform/Core/WebAPI.h"

#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Http.h"
#include "Host/System/MaskSecrets.h"
#include "Host/System/Numbers.h"
#include "Host/System/Text.h"

namespace QuorPlatform {
namespace {

constexpr int StatusOk = 200;

/// A time-out needs no more words than the name of its state.
std::string GetDesc(const Host::HttpResponse& response) {
    switch (response.State) {
        case Host::HttpState::Finished:
            return Host::Format("status: {0}", response.Status);
        case Host::HttpState::Error:
            return Host::Format("Exception: {0}", response.Failure);
        default:
            return "";
    }
}

}  // namespace

void WebAPIBase::Post(const std::string& json, const std::string& url) {
    Host::HttpRequest request{
        .Url = url,
        .Content = Host::HttpContent{.Type = "application/json;charset=utf-8", .Body = json},
        .Timeout = std::chrono::milliseconds(Host::Truncate<std::int64_t>(TimeoutInSec * 1000.0)),
    };
    Host::Engine::Current().Http().Send(std::move(request), [this, life = Life()](const auto& response) {
        if (!life.expired()) {
            OnRequestFinished(response);
        }
    });
    Log("Post:" + Host::MaskSecrets(json) + " to " + Host::MaskSecrets(url));
}

void WebAPIBase::OnRequestFinished(const Host::HttpResponse& response) {
    if (response.Status == StatusOk) {
        OnReceiveData(Host::DecodeUtf8(Host::AsChars(response.Body)), response.Url);
    } else {
        Fail(Host::Format("WebAPI Request Failed[{0}] {1} from {2}", response.State, GetDesc(response),
                          Host::MaskSecrets(response.Url)));
    }
}

void WebAPIBase::OnReceiveData(const std::string& data, const std::string& from) {
    const auto life = Life();
    const std::string masked = Host::MaskSecrets(data);
    Log("Received:" + masked + " from " + Host::MaskSecrets(from));
    if (life.expired()) {
        return;
    }
    try {
        ReadAnswer(data);
    } catch (...) {
        if (life.expired()) {
            throw;
        }
        Fail(Host::Format("Json Parse Exception: {0} \n data:{1}", Host::MessageOf(std::current_exception()), masked));
    }
}

void WebAPIBase::Fail(const std::string& info) {
    const auto life = Life();
    Log(info);
    if (!life.expired()) {
        OnWebAPIFailed(info);
    }
}

void WebAPIBase::Log(const std::string& info) const {
    // A logger that fails must not cost the request its outcome.
    if (const auto logger = _logger) {
        Host::Log::Guard([&] { logger->Log(info, LogTag()); });
    }
}

}  // namespace QuorPlatform
