#include "Host/System/Http.h"

#include <algorithm>
#include <array>
#include <climits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include <curl/curl.h>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Text.h"

namespace Host {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 10;
constexpr int IdlePollMilliseconds = 1000;

/// A server's word on the length is trusted only this far before the bytes have come.
constexpr curl_off_t MaxReservedBytes = curl_off_t{1} << 30;

template <auto Free>
struct Deleter {
    void operator()(auto* resource) const { Free(resource); }
};

std::mutex trustStoreMutex;
std::filesystem::path trustStore;

void StartLibrary() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) {
        throw IoError(curl_easy_strerror(result));
    }
}

/// The address in the form in which it is sent.
std::string EncodeUrl(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    bool isValid = schemeEnd != std::string_view::npos && (scheme == "http" || scheme == "https");
    const std::size_t hostEnd = url.find_first_of("/?#", schemeEnd + 3);

    std::string encoded;
    for (std::size_t i = 0; i < url.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(url[i]);
        isValid = isValid && byte >= 0x20 && byte != 0x7F;
        if (i > hostEnd && (byte == ' ' || byte >= 0x80)) {
            encoded += fmt::format("%{:02X}", byte);
        } else {
            encoded += url[i];
        }
    }

    const std::unique_ptr<CURLU, Deleter<curl_url_cleanup>> parsed(curl_url());
    if (!isValid || hostEnd == schemeEnd + 3 ||
        curl_url_set(parsed.get(), CURLUPART_URL, encoded.c_str(), 0) != CURLUE_OK) {
        throw ArgumentError(Format("Invalid address '{0}'", url));
    }
    return encoded;
}

}  // namespace

/// One request with all that libcurl needs for it. One thread at a time uses it.
class HttpExchange {
public:
    explicit HttpExchange(HttpRequest request) : _request(std::move(request)) {
        StartLibrary();
        _handle.reset(curl_easy_init());
        Set(CURLOPT_URL, EncodeUrl(_request.Url).c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, _failure.data());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetTimeouts();
        SetContent();
        SetTrust();
    }
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    CURL* Handle() const { return _handle.get(); }
    const std::shared_ptr<HttpTransfer>& Transfer() const { return _transfer; }

    HttpResponse TakeResponse(CURLcode result) {
        const char* url = Info<const char*>(CURLINFO_EFFECTIVE_URL);
        HttpResponse response{.Url = url != nullptr ? url : _request.Url};
        if (result == CURLE_OK) {
            response.State = HttpState::Finished;
            response.Status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
            response.Body = std::move(_body);
            return response;
        }
        if (result == CURLE_OPERATION_TIMEDOUT) {
            const bool wasSent = Info<long>(CURLINFO_REQUEST_SIZE) > 0;
            response.State = wasSent ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
        }
        response.Failure = _failure.front() != '\0' ? _failure.data() : curl_easy_strerror(result);
        return response;
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode result = curl_easy_setopt(Handle(), option, value); result != CURLE_OK) {
            throw IoError(curl_easy_strerror(result));
        }
    }

    template <class T>
    T Info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(Handle(), what, &value);
        return value;
    }

    void SetTimeouts() {
        if (_request.Timeout) {
            // To libcurl 0 means no bound at all.
            const auto milliseconds = std::clamp<std::int64_t>(_request.Timeout->count(), 1, INT_MAX);
            Set(CURLOPT_TIMEOUT_MS, static_cast<long>(milliseconds));
            return;
        }
        const auto seconds = static_cast<long>(_request.StallTimeout.count());
        Set(CURLOPT_CONNECTTIMEOUT, seconds);
        Set(CURLOPT_LOW_SPEED_TIME, seconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    }

    void SetContent() {
        if (!_request.Content) {
            return;
        }
        _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + _request.Content->Type).c_str()));
        curl_slist_append(_headers.get(), "Expect:");  // Spares a long body one round trip.
        Set(CURLOPT_HTTPHEADER, _headers.get());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Content->Body.size()));
        Set(CURLOPT_POSTFIELDS, _request.Content->Body.c_str());
    }

    void SetTrust() {
        const std::scoped_lock lock(trustStoreMutex);
        if (!trustStore.empty()) {
            const bool isFolder = std::filesystem::is_directory(trustStore);
            Set(CURLOPT_CAPATH, isFolder ? trustStore.c_str() : nullptr);
            Set(CURLOPT_CAINFO, isFolder ? nullptr : trustStore.c_str());
        }
    }

    static std::size_t Receive(const char* data, std::size_t, std::size_t size, void* exchange) noexcept {
        auto& self = *static_cast<HttpExchange*>(exchange);
        try {
            if (self._body.empty()) {
                // A buffer that grew by doubling would briefly hold a large file twice.
                const auto announced = self.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
                self._body.reserve(std::clamp<curl_off_t>(announced, 0, MaxReservedBytes));
            }
            const ByteView piece = AsBytes({data, size});
            self._body.insert(self._body.end(), piece.begin(), piece.end());
        } catch (const std::bad_alloc&) {
            return 0;
        }
        self._transfer->_downloadedBytes = std::ssize(self._body);
        return size;
    }

    HttpRequest _request;
    std::shared_ptr<HttpTransfer> _transfer = std::make_shared<HttpTransfer>();
    Bytes _body;
    std::array<char, CURL_ERROR_SIZE> _failure{};
    std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>> _headers;
    std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> _handle;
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
    std::unique_ptr<CURLM, Deleter<curl_multi_cleanup>> _multi{curl_multi_init()};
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
