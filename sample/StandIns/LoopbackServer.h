#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace StandIns {

/// A real HTTP server on a free port of 127.0.0.1.
class LoopbackServer {
public:
    struct Request {
        std::string Method;
        std::string Target;  ///< The path and query as they were sent.
        std::string Path;    ///< Decoded.
        std::string ContentType;
        std::string Body;
        int ClientPort = 0;
    };

    struct Response {
        int Status = 200;
        std::string Body;
        std::string Location;

        /// Only announced: the body is sent as it is given.
        std::string ContentEncoding;

        /// Announces no length, and sends the body this many times over, as chunks.
        std::optional<std::size_t> Chunks;

        /// Holds the answer back for this long, or until the server ends.
        std::chrono::milliseconds Delay{0};

        /// Announces the whole body but closes the connection after this many bytes, and after `Stall`.
        std::optional<std::size_t> CutAfter;
        std::chrono::milliseconds Stall{0};
    };

    /// Runs on the server's threads, one request at a time.
    using Handler = std::function<Response(const Request&)>;

    /// With these files the server speaks HTTPS.
    struct Certificate {
        std::string CertificateFile;
        std::string KeyFile;
    };

    /// Without a handler every request gets 404.
    explicit LoopbackServer(Handler handler = {}, const std::optional<Certificate>& certificate = {});
    ~LoopbackServer();

    /// An address at which every connection is refused.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }

    /// Without a trailing "/".
    const std::string& Url() const { return _url; }

    void SetHandler(Handler handler);

    /// Answers every request alike.
    void Answer(Response response);

    /// The requests that have come since the last time.
    std::vector<Request> TakeRequests();

private:
    class Running;

    std::unique_ptr<Running> _running;
    std::string _url;
};

}  // namespace StandIns
