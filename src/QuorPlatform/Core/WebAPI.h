#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Host/System/Json.h"

namespace Host {
struct HttpResponse;
}

namespace QuorPlatform {

class IWebAPILogger {
public:
    virtual ~IWebAPILogger() = default;

    virtual void Log(const std::string& info, const std::string& tag) = 0;
};

/// The part of `WebAPI` that is the same for all records.
class WebAPIBase {
public:
    WebAPIBase() = default;
    WebAPIBase(const WebAPIBase&) = delete;
    WebAPIBase& operator=(const WebAPIBase&) = delete;

    /// The outcomes that are still to come are dropped.
    virtual ~WebAPIBase() = default;

    /// Bounds one whole exchange, the connection's set-up included.
    float TimeoutInSec = 6;

    /// Without one nothing is logged. The bodies and addresses in the lines have been through `Host::MaskSecrets`.
    const std::shared_ptr<IWebAPILogger>& Logger() const { return _logger; }
    void SetLogger(std::shared_ptr<IWebAPILogger> logger) { _logger = std::move(logger); }

protected:
    /// No record could be read. The text is the one that is logged: it quotes a body only through `Host::MaskSecrets`,
    /// which misses a secret under a name that it does not know, and quotes an exception's message as it is.
    virtual void OnWebAPIFailed(const std::string& /*info*/) {}
    virtual std::string LogTag() const { return ""; }

    void Post(const std::string& json, const std::string& url);

private:
    virtual void ReadAnswer(std::string_view json) = 0;

    void OnRequestFinished(const Host::HttpResponse& response);
    void OnReceiveData(const std::string& data, const std::string& from);
    void Fail(const std::string& info);
    void Log(const std::string& info) const;

    /// Expires with this object, which may go during an exchange, and inside the logger or an outcome.
    std::weak_ptr<void> Life() const { return _life; }

    std::shared_ptr<IWebAPILogger> _logger;
    std::shared_ptr<void> _life = std::make_shared<bool>();
};

/// Posts one record as JSON and reads the answer into another.
template <class TInput, class TOutput>
class WebAPI : public WebAPIBase {
public:
    /// Returns at once. In a later frame exactly one of `OnWebAPIRespond` and `OnWebAPIFailed` tells the outcome,
    /// except that the second follows when the first raises. An address that is not valid raises an `ArgumentError`.
    void Send(const TInput& input, const std::string& url) { Post(Host::Json::Write(input), url); }

protected:
    virtual void OnWebAPIRespond(TOutput /*output*/) {}

private:
    void ReadAnswer(std::string_view json) final { OnWebAPIRespond(Host::Json::Read<TOutput>(json)); }
};

}  // namespace QuorPlatform
