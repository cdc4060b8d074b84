#include "Host/System/Http.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Host/System/Errors.h"
#include "Host/System/Private/CurlHandle.h"
#include "Host/System/Private/HttpBody.h"
#include "Host/System/Text.h"

namespace Host {
namespace {

constexpr const char* Protocols = "http,https";
constexpr int StatusOk = 200;
constexpr long MaxRedirects = 10;
constexpr int IdlePollMilliseconds = 1000;

/// With libcurl's own 16 KiB a fast download spends most of its time in system calls.
constexpr long DownloadBufferSize = 256 * 1024;

/// A server's word on the length is trusted only this far before the bytes have come.
constexpr curl_off_t MaxReservedBytes = curl_off_t{1} << 30;

std::mutex trustStoreMutex;
std::filesystem::path trustStore;

}  // namespace

std::string EncodePathPiece(const std::string& text) {
    const Detail::CurlText encoded(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    if (!encoded) {
        throw ArgumentError("The text is too long for an address");
    }
    return encoded.get();
}

/// One request with all that libcurl needs for it. One thread at a time uses it.
class HttpExchange {
public:
    explicit HttpExchange(HttpRequest request) : _request(std::move(request)) {
        _curl.Begin(_request.Url, Protocols);
        _curl.Set(CURLOPT_WRITEFUNCTION, &Receive);
        _curl.Set(CURLOPT_WRITEDATA, this);
        SetRedirects();
        SetTimeouts();
        SetContent();
        SetTrust();
    }
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    CURL* Handle() const { return _curl.Get(); }
    const std::shared_ptr<HttpTransfer>& Transfer() const { return _transfer; }

    HttpResponse TakeResponse(CURLcode result) {
        HttpResponse response{.Url = std::string(CurrentUrl())};
        if (result == CURLE_OK && Attempt([&] { response.Body = TakeBody(); })) {
            response.State = HttpState::Finished;
            response.Status = Status();
            return response;
        }
        if (result == CURLE_OPERATION_TIMEDOUT) {
            const bool wasSent = _curl.Info<long>(CURLINFO_REQUEST_SIZE) > 0;
            response.State = wasSent ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
        }
        response.Failure = _failure ? MessageOf(_failure) : _curl.Failure(result);
        return response;
    }

private:
    void SetRedirects() {
        _curl.Set(CURLOPT_FOLLOWLOCATION, 1L);
        _curl.Set(CURLOPT_MAXREDIRS, MaxRedirects);
        _curl.Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
        _curl.Set(CURLOPT_PREREQFUNCTION, &BeforeSending);
        _curl.Set(CURLOPT_PREREQDATA, this);
    }

    void SetTimeouts() {
        if (_request.Timeout) {
            // To libcurl 0 means no bound at all.
            const auto milliseconds = std::clamp<std::int64_t>(_request.Timeout->count(), 1, INT_MAX);
            _curl.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(milliseconds));
            return;
        }
        _curl.SetStallTimeout(_request.StallTimeout);
    }

    void SetContent() {
        if (!_request.Content) {
            _curl.Set(CURLOPT_BUFFERSIZE, DownloadBufferSize);
            return;
        }
        _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + _request.Content->Type).c_str()));
        curl_slist_append(_headers.get(), "Expect:");  // Spares a long body one round trip.
        _curl.Set(CURLOPT_HTTPHEADER, _headers.get());
        _curl.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Content->Body.size()));
        _curl.Set(CURLOPT_POSTFIELDS, _request.Content->Body.c_str());
    }

    void SetTrust() {
        const std::scoped_lock lock(trustStoreMutex);
        if (!trustStore.empty()) {
            const bool isFolder = std::filesystem::is_directory(trustStore);
            _curl.Set(CURLOPT_CAPATH, isFolder ? trustStore.c_str() : nullptr);
            _curl.Set(CURLOPT_CAINFO, isFolder ? nullptr : trustStore.c_str());
        }
    }

    std::string_view CurrentUrl() const {
        const char* url = _curl.Info<const char*>(CURLINFO_EFFECTIVE_URL);
        return url != nullptr ? url : _request.Url.c_str();
    }

    int Status() const { return static_cast<int>(_curl.Info<long>(CURLINFO_RESPONSE_CODE)); }

    /// -1 when the answer does not say.
    curl_off_t AnnouncedLength() const { return _curl.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); }

    /// No request asks for an encoding, but a store that keeps its files compressed sends them so all the same.
    bool IsGzip() const {
        curl_header* header = nullptr;
        return curl_easy_header(Handle(), "Content-Encoding", 0, CURLH_HEADER, -1, &header) == CURLHE_OK &&
               (EqualsIgnoringCase(header->value, "gzip") || EqualsIgnoringCase(header->value, "x-gzip"));
    }

    /// Gives whether the step succeeded. Its failure becomes that of the request.
    bool Attempt(auto step) noexcept {
        try {
            step();
        } catch (...) {
            _failure = std::current_exception();
        }
        return !_failure;
    }

    /// Runs for the first address and for each redirect, when there is a connection and nothing has been sent.
    static int BeforeSending(void* exchange, char*, char*, int, int) noexcept {
        auto& self = *static_cast<HttpExchange*>(exchange);
        return self.Attempt([&] { self.RequireNoDowngrade(); }) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    void RequireNoDowngrade() {
        const bool isSecure = EqualsIgnoringCase(CurrentUrl().substr(0, 6), "https:");
        if (std::exchange(_isSecure, isSecure) && !isSecure) {
            throw IoError("A redirect from https to http is not followed");
        }
    }

    static std::size_t Receive(const char* data, std::size_t, std::size_t size, void* exchange) noexcept {
        auto& self = *static_cast<HttpExchange*>(exchange);
        return self.Attempt([&] { self.AddToBody(AsBytes({data, size})); }) ? size : 0;
    }

    void AddToBody(ByteView piece) {
        if (!_gzip && _body.Size() == 0) {
            if (IsGzip()) {
                _gzip.emplace();
            } else {
                _body.Reserve(std::clamp<curl_off_t>(AnnouncedLength(), 0, MaxReservedBytes));
            }
        }
        if (_gzip) {
            _gzip->Decode(piece, _body);
        } else {
            _body.Append(piece);
        }
        _transfer->_downloadedBytes = static_cast<std::int64_t>(_body.Size());
    }

    Bytes TakeBody() {
        const bool mayLackAll = _body.Size() == 0 && Status() == StatusOk && AnnouncedLength() != 0;
        if (_gzip ? !_gzip->IsWhole() : mayLackAll && IsGzip()) {
            throw IoError("The compressed body is cut short");
        }
        return std::move(_body).Take();
    }

    HttpRequest _request;
    std::shared_ptr<HttpTransfer> _transfer = std::make_shared<HttpTransfer>();
    bool _isSecure = false;
    Detail::BodyBuffer _body;
    std::optional<Detail::GzipDecoder> _gzip;
    std::exception_ptr _failure;
    std::unique_ptr<curl_slist, Detail::Deleter<curl_slist_free_all>> _headers;
    Detail::CurlHandle _curl;
};

class HttpClient::Worker {
public:
    struct Job {
        std::unique_ptr<HttpExchange> Exchange;
        Completion OnFinished;
    };

    explicit Worker(Post post) : _post(std::move(post)) {}

    ~Worker() {
        _isStopping = true;
        curl_multi_wakeup(_multi.get());
        _thread.join();
        for (const auto& [handle, job] : _running) {
            curl_multi_remove_handle(_multi.get(), handle);
        }
    }

    void Add(Job job) {
        {
            const std::scoped_lock lock(_mutex);
            _arrived.push_back(std::move(job));
        }
        curl_multi_wakeup(_multi.get());
    }

private:
    void Run() {
        while (!_isStopping) {
            StartArrived();
            int count = 0;
            curl_multi_perform(_multi.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
                Complete(message->easy_handle, message->data.result);
            }
            curl_multi_poll(_multi.get(), nullptr, 0, IdlePollMilliseconds, nullptr);
        }
    }

    void StartArrived() {
        std::unique_lock lock(_mutex);
        std::vector<Job> arrived = std::exchange(_arrived, {});
        lock.unlock();
        for (Job& job : arrived) {
            CURL* handle = job.Exchange->Handle();
            _running.emplace(handle, std::move(job));
            if (curl_multi_add_handle(_multi.get(), handle) != CURLM_OK) {
                Complete(handle, CURLE_FAILED_INIT);
            }
        }
    }

    void Complete(CURL* handle, CURLcode result) {
        Job job = std::move(_running.extract(handle).mapped());
        // The completion is moved out, so that what it captured is released on the owner's thread.
        _post([onFinished = std::exchange(job.OnFinished, nullptr),
               response = job.Exchange->TakeResponse(result)]() mutable { onFinished(std::move(response)); });
        curl_multi_remove_handle(_multi.get(), handle);
    }

    Post _post;
    std::unique_ptr<CURLM, Detail::Deleter<curl_multi_cleanup>> _multi{curl_multi_init()};
    std::unordered_map<CURL*, Job> _running;
    std::mutex _mutex;
    std::vector<Job> _arrived;
    std::atomic<bool> _isStopping = false;
    std::thread _thread{&Worker::Run, this};
};

HttpClient::HttpClient(Post post) : _post(std::move(post)) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpTransfer> HttpClient::Send(HttpRequest request, Completion onFinished) {
    auto exchange = std::make_unique<HttpExchange>(std::move(request));
    auto transfer = exchange->Transfer();
    if (!_worker) {
        _worker = std::make_unique<Worker>(_post);
    }
    _worker->Add({std::move(exchange), std::move(onFinished)});
    return transfer;
}

void HttpClient::DropAll() {
    _worker.reset();
}

HttpResponse HttpClient::SendBlocking(HttpRequest request) {
    HttpExchange exchange(std::move(request));
    return exchange.TakeResponse(curl_easy_perform(exchange.Handle()));
}

void HttpClient::SetTrustStore(const std::filesystem::path& location) {
    const std::scoped_lock lock(trustStoreMutex);
    trustStore = location;
}

}  // namespace Host
