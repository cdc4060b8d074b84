#include "StandIns/LoopbackServer.h"

#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include <httplib.h>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace StandIns {

class LoopbackServer::Running {
public:
    Running(Handler handler, const std::optional<Certificate>& certificate)
        : _handler(std::move(handler)),
          _server(certificate ? std::make_unique<httplib::SSLServer>(certificate->CertificateFile.c_str(),
                                                                     certificate->KeyFile.c_str())
                              : std::make_unique<httplib::Server>()) {
        const auto serve = [this](const httplib::Request& in, httplib::Response& out) { Serve(in, out); };
        _server->Get(".*", serve).Post(".*", serve);
        _server->set_tcp_nodelay(true);
        _server->set_keep_alive_max_count(std::numeric_limits<int>::max());
        // The library's own options let two servers share a port, and tests run side by side.
        _server->set_socket_options([](socket_t) {});
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port < 0) {
            throw Host::IoError("Cannot start a server on 127.0.0.1");
        }
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) {
            std::this_thread::yield();
        }
    }

    ~Running() {
        {
            const std::scoped_lock lock(_mutex);
            _isEnding = true;
        }
        _ending.notify_all();
        _server->stop();
        HangUp();
        _thread.join();
    }

    int Port() const { return _port; }

    void SetHandler(Handler handler) {
        const std::scoped_lock lock(_mutex);
        _handler = std::move(handler);
    }

    std::vector<Request> TakeRequests() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_requests, {});
    }

private:
    void Serve(const httplib::Request& in, httplib::Response& out) {
        std::unique_lock lock(_mutex);
        _requests.push_back(
            {in.method, in.target, in.path, in.get_header_value("Content-Type"), in.body, in.remote_port});
        Response response = _handler ? _handler(_requests.back()) : Response{.Status = 404};
        lock.unlock();

        Hold(response.Delay);
        out.status = response.Status;
        if (!response.Location.empty()) {
            out.set_header("Location", response.Location);
        }
        if (!response.ContentEncoding.empty()) {
            out.set_header("Content-Encoding", response.ContentEncoding);
        }
        if (response.Chunks) {
            out.set_chunked_content_provider("application/octet-stream",
                                             [response](std::size_t sent, httplib::DataSink& sink) {
                                                 if (sent < *response.Chunks * response.Body.size()) {
                                                     return sink.write(response.Body.data(), response.Body.size());
                                                 }
                                                 sink.done();
                                                 return true;
                                             });
            return;
        }
        if (!response.CutAfter) {
            out.body = std::move(response.Body);
            return;
        }
        out.set_content_provider(response.Body.size(), "application/octet-stream",
                                 [this, response](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(response.Body.data(), *response.CutAfter);
                                     Hold(response.Stall);
                                     return false;
                                 });
    }

    void Hold(std::chrono::milliseconds span) {
        if (span.count() > 0) {
            std::unique_lock lock(_mutex);
            _ending.wait_for(lock, span, [this] { return _isEnding; });
        }
    }

    /// The library would wait seconds for each kept connection to time out. It does not give their sockets away,
    /// so they are found by their port.
    void HangUp() const {
        constexpr int MaxDescriptor = 1024;
        for (int descriptor = 0; descriptor < MaxDescriptor; ++descriptor) {
            sockaddr_in address{};
            socklen_t size = sizeof(address);
            if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
                address.sin_family == AF_INET && ntohs(address.sin_port) == _port) {
                shutdown(descriptor, SHUT_RDWR);
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _ending;
    bool _isEnding = false;
    Handler _handler;
    std::vector<Request> _requests;
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
};

LoopbackServer::LoopbackServer(Handler handler, const std::optional<Certificate>& certificate)
    : _running(std::make_unique<Running>(std::move(handler), certificate)),
      _url(Host::Format("{0}://127.0.0.1:{1}", certificate ? "https" : "http", _running->Port())) {}

LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::SetHandler(Handler handler) {
    _running->SetHandler(std::move(handler));
}

void LoopbackServer::Answer(Response response) {
    SetHandler([response = std::move(response)](const Request&) { return response; });
}

std::vector<LoopbackServer::Request> LoopbackServer::TakeRequests() {
    return _running->TakeRequests();
}

}  // namespace StandIns
