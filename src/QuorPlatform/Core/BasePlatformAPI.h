#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "QuorPlatform/Core/PlatformAPISetting.h"
#include "QuorPlatform/Core/PlatformOutput.h"
#include "QuorPlatform/Core/PlatformPostData.h"
#include "QuorPlatform/Core/WebAPI.h"

namespace QuorPlatform {

/// A request as the send loop and the game's request hook see it.
class IPlatformAPI {
public:
    virtual ~IPlatformAPI() = default;

    /// The path, which follows the server's address and a "/".
    virtual std::string_view URLKey() const = 0;
    virtual const PlatformServerInfo& PlatformServer() const = 0;

    /// True from `Send` until its outcome has been stored.
    virtual bool Waiting() const = 0;

    /// The last outcome. Null before the first.
    virtual const IPlatformOutput* PlatformOutput() const = 0;

    /// Signs the input with the settings as they are now, posts it and returns at once.
    virtual void Send() = 0;
};

/// Writes a request's lines to the engine's log, in the platform's colour.
class PlatformAPILogger final : public IWebAPILogger {
public:
    void Log(const std::string& info, const std::string& tag) override;
};

/// A signed request. Every way in which the exchange can fail ends as an output with return code -1.
template <class TInput, class TOutput>
class BasePlatformAPI : public WebAPI<PlatformPostData, TOutput>, public IPlatformAPI {
public:
    using PlatformAPILogger = QuorPlatform::PlatformAPILogger;

    /// Raises as `PlatformAPISetting::RequireBasics` does.
    explicit BasePlatformAPI(TInput input) : _input(std::move(input)) {
        PlatformAPISetting::RequireBasics();
        this->TimeoutInSec = PlatformAPISetting::RequestTimeOutInSec;
        this->SetLogger(std::make_shared<PlatformAPILogger>());
    }

    const std::optional<TOutput>& RequestOutput() const { return _output; }
    const IPlatformOutput* PlatformOutput() const override { return _output ? &*_output : nullptr; }
    bool Waiting() const override { return _isWaiting; }

    void Send() override {
        const PlatformServerInfo& server = PlatformServer();
        const bool wasWaiting = std::exchange(_isWaiting, true);  // First, since the logger may destroy the request.
        try {
            WebAPI<PlatformPostData, TOutput>::Send(PlatformPostData::Signed(Host::Json::Write(_input), server.Version),
                                                    server.Url + '/' + std::string(URLKey()));
        } catch (...) {
            _isWaiting = wasWaiting;
            throw;
        }
    }

protected:
    void OnWebAPIRespond(TOutput output) override {
        _output = std::move(output);
        _isWaiting = false;
    }

    void OnWebAPIFailed(const std::string& info) override {
        _output = TOutput();
        _output->SetRetCode(PlatformAPISetting::NetworkIssueRetCode);
        _output->SetRetDesc(info);
        _isWaiting = false;
    }

    std::string LogTag() const override { return std::string(URLKey()); }

private:
    TInput _input;
    std::optional<TOutput> _output;
    bool _isWaiting = false;
};

/// The request that a wire describes with its `Path`, `Server`, `Input` and `Output`. It also takes over the wire's
/// other nested types and its markers.
template <class Wire>
class PlatformRequest final : public BasePlatformAPI<typename Wire::Input, typename Wire::Output>, public Wire {
public:
    /// Also raises when the request's own server is not set.
    explicit PlatformRequest(Wire::Input input) : PlatformRequest::BasePlatformAPI(std::move(input)) {
        PlatformAPISetting::RequireServer(Wire::Server);
    }

    std::string_view URLKey() const override { return Wire::Path; }
    const PlatformServerInfo& PlatformServer() const override {
        return PlatformAPISetting::RequireServer(Wire::Server);
    }
};

/// Marks the requests during which the game may cover the screen. Its request hook tests with `dynamic_cast`.
struct IShowMask {};

}  // namespace QuorPlatform
