#include "Host/System/Ftp.h"

#include <sys/socket.h>
#include <unistd.h>

#include <exception>
#include <memory>
#include <set>

#include "Host/System/Errors.h"
#include "Host/System/Private/CurlHandle.h"
#include "Host/System/ScopeExit.h"

namespace Host::Ftp {
namespace {

constexpr const char* Protocol = "ftp";

/// One thread's libcurl handle with the connections that it keeps.
class Session {
public:
    /// libcurl sends QUIT on each connection and waits for the answer. This way the wait ends at once.
    ~Session() {
        for (const curl_socket_t socket : _sockets) {
            shutdown(socket, SHUT_RD);
        }
    }

    Detail::CurlHandle& Begin(std::string_view url) {
        _curl.Begin(url, Protocol);
        _curl.Set(CURLOPT_CLOSESOCKETFUNCTION, &Close);
        _curl.Set(CURLOPT_CLOSESOCKETDATA, this);
        return _curl;
    }

    CURLcode Perform() {
        const CURLcode result = curl_easy_perform(_curl.Get());
        if (const auto kept = _curl.Info<curl_socket_t>(CURLINFO_ACTIVESOCKET); kept != CURL_SOCKET_BAD) {
            _sockets.insert(kept);
        }
        return result;
    }

private:
    static int Close(void* session, curl_socket_t socket) noexcept {
        static_cast<Session*>(session)->_sockets.erase(socket);
        return close(socket);
    }

    std::set<curl_socket_t> _sockets;
    Detail::CurlHandle _curl;  ///< Last, since it closes the sockets as it goes.
};

/// The calling thread's session, or a new one when that has gone: the engine ends later, and runs callbacks as it does.
std::shared_ptr<Session> CurrentSession() {
    thread_local bool hasGone = false;
    if (hasGone) {
        return std::make_shared<Session>();
    }
    thread_local const auto kept = std::make_shared<Session>();
    thread_local const ScopeExit noteTheEnd([] { hasGone = true; });
    return kept;
}

/// Without the ";type=" at the end of its path, by which an address would ask for a listing or for text mode.
std::string_view WithoutTypeCode(std::string_view url) {
    const std::size_t pathStart = url.find('/', url.find("://") + 3);
    return url.substr(0, url.find(";type=", pathStart));
}

struct Receiver {
    const std::function<void(ByteView)>& Consume;
    std::exception_ptr Failure;
};

std::size_t Receive(const char* data, std::size_t, std::size_t size, void* target) noexcept {
    auto& receiver = *static_cast<Receiver*>(target);
    try {
        receiver.Consume(AsBytes({data, size}));
        return size;
    } catch (...) {
        receiver.Failure = std::current_exception();
        return 0;
    }
}

}  // namespace

void Retrieve(const Request& request, const std::function<void(ByteView)>& consume) {
    const std::string_view url = WithoutTypeCode(request.Url);
    // For a folder libcurl would fetch its listing.
    if (Detail::DecodedPath(url, Protocol).ends_with('/')) {
        throw ArgumentError("The FTP address names no file");
    }
    // What follows a line break would reach the server as a command of its own.
    if ((request.UserName + request.Password).find_first_of("\r\n") != std::string::npos) {
        throw ArgumentError("An FTP user name or password cannot hold a line break");
    }

    const auto session = CurrentSession();
    Receiver receiver{consume};
    Detail::CurlHandle& curl = session->Begin(url);
    curl.SetStallTimeout(request.StallTimeout);
    curl.Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(request.StallTimeout.count()));
    curl.Set(CURLOPT_BUFFERSIZE, static_cast<long>(request.BlockSize));
    curl.Set(CURLOPT_WRITEFUNCTION, &Receive);
    curl.Set(CURLOPT_WRITEDATA, &receiver);
    if (!request.UserName.empty() || !request.Password.empty()) {
        curl.Set(CURLOPT_USERNAME, request.UserName.c_str());
        curl.Set(CURLOPT_PASSWORD, request.Password.c_str());
    }

    const CURLcode result = session->Perform();
    if (receiver.Failure) {
        std::rethrow_exception(receiver.Failure);
    }
    if (result != CURLE_OK) {
        throw IoError("FTP download failed: " + curl.Failure(result));
    }
}

}  // namespace Host::Ftp
