#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Host/System/Bytes.h"
#include "Host/System/Callback.h"
#include "Host/System/Enum.h"

namespace Host {

/// The text as one piece of an address's path: all but letters, digits and "-._~" is percent-encoded.
std::string EncodePathPiece(const std::string& text);

struct HttpContent {
    std::string Type;
    std::string Body;
};

struct HttpRequest {
    /// An http or https address. Blanks and non-ASCII bytes after the host are percent-encoded on the way.
    std::string Url;

    /// With content the request is a POST, without it a GET.
    std::optional<HttpContent> Content;

    /// Bounds the whole exchange, the connection's set-up included.
    std::optional<std::chrono::milliseconds> Timeout;

    /// A request without a `Timeout` may take any time, but fails when nothing arrives for this long.
    std::chrono::seconds StallTimeout{30};
};

/// How an exchange ended. `Finished` means that a whole answer came, whatever its status.
enum class HttpState { Finished, Error, ConnectionTimedOut, TimedOut };
QUOR_ENUM(HttpState, Finished, Error, ConnectionTimedOut, TimedOut)

struct HttpResponse {
    HttpState State = HttpState::Error;
    int Status = 0;       ///< 0 unless the state is `Finished`.
    Bytes Body;           ///< Decoded if it came as gzip. Empty unless the state is `Finished`.
    std::string Url;      ///< The address that was asked last, after any redirects.
    std::string Failure;  ///< Why no whole answer came. Empty when the state is `Finished`.
};

/// A request that is under way.
class HttpTransfer {
public:
    /// The bytes of the body that have arrived so far, counted after decoding.
    std::int64_t DownloadedBytes() const { return _downloadedBytes; }

private:
    friend class HttpExchange;

    std::atomic<std::int64_t> _downloadedBytes = 0;
};

/// Runs requests on one worker thread and keeps its connections between them.
///
/// Certificates and host names are always verified. An address that is not valid raises an `ArgumentError` at once;
/// every other failure is reported in the response.
///
/// Redirects are followed, but one from https to http fails the request. A redirected post stays a post, with its
/// body, except after status 303, which says that it has been carried out and where its answer is to be fetched.
class HttpClient {
public:
    using Completion = Callback<void(HttpResponse)>;

    /// Called on the worker thread to get a piece of work run on the owner's.
    using Post = Callback<void(Callback<void()>)>;

    explicit HttpClient(Post post);
    ~HttpClient();

    /// Returns at once. `onFinished` is posted exactly once.
    std::shared_ptr<const HttpTransfer> Send(HttpRequest request, Completion onFinished);

    /// Drops the requests that are under way without completing them, as the destructor does.
    void DropAll();

    /// Runs a request on the calling thread.
    static HttpResponse SendBlocking(HttpRequest request);

    /// Names the file or folder of trusted certificates for all later requests. Empty means the system's own.
    static void SetTrustStore(const std::filesystem::path& location);

private:
    class Worker;

    Post _post;
    std::unique_ptr<Worker> _worker;
};

}  // namespace Host
