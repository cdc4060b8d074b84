#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include <curl/curl.h>

/// What the HTTP and FTP clients share.
namespace Host::Detail {

template <auto Free>
struct Deleter {
    void operator()(auto* resource) const { Free(resource); }
};

using CurlText = std::unique_ptr<char, Deleter<curl_free>>;

/// The path of an address as the server gets to see it. It refuses what `CurlHandle::Begin` refuses.
std::string DecodedPath(std::string_view url, std::string_view protocols);

/// One libcurl transfer at a time, with the connections that it keeps. One thread at a time uses it.
class CurlHandle {
public:
    CurlHandle();
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    CURL* Get() const { return _handle.get(); }

    /// Forgets every option and aims at an address, without a proxy. An address that is not valid, or whose scheme
    /// is not among the comma-separated `protocols`, raises an `ArgumentError`.
    void Begin(std::string_view url, const char* protocols);

    template <class T>
    void Set(CURLoption option, T value) {
        Check(curl_easy_setopt(Get(), option, value));
    }

    /// Lets the transfer take any time, but fails it when nothing arrives for this long.
    void SetStallTimeout(std::chrono::seconds span);

    template <class T>
    T Info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(Get(), what, &value);
        return value;
    }

    /// Why the last transfer ended with that result.
    std::string Failure(CURLcode result) const;

private:
    static void Check(CURLcode result);

    std::array<char, CURL_ERROR_SIZE> _failure{};
    std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> _handle;
};

}  // namespace Host::Detail
