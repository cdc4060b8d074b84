#include "Host/System/Private/CurlHandle.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Text.h"

namespace Host::Detail {
namespace {

using ParsedUrl = std::unique_ptr<CURLU, Deleter<curl_url_cleanup>>;

/// Null when it is no address.
ParsedUrl Parse(const std::string& encodedUrl) {
    ParsedUrl parsed(curl_url());
    return curl_url_set(parsed.get(), CURLUPART_URL, encodedUrl.c_str(), 0) == CURLUE_OK ? std::move(parsed) : nullptr;
}

[[noreturn]] void RefuseAddress(std::string url) {
    // In a text that is no address, anything between the scheme and the last "@" may be a password.
    if (const std::size_t end = url.rfind('@'); end != std::string::npos) {
        const std::size_t colon = url.find(':');
        const std::size_t start = colon < end && url.compare(colon, 3, "://") == 0 ? colon + 3 : 0;
        url.replace(start, end - start, "***");
    }
    throw ArgumentError(Format("Invalid address '{0}'", url));
}

/// The address in the form in which it is sent.
std::string EncodeUrl(std::string_view url, std::string_view protocols) {
    const std::size_t schemeEnd = url.find("://");
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    bool isValid = schemeEnd != std::string_view::npos && std::ranges::count(Split(protocols, ','), scheme) > 0;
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

    if (!isValid || hostEnd == schemeEnd + 3 || !Parse(encoded)) {
        RefuseAddress(std::string(url));
    }
    return encoded;
}

}  // namespace

std::string DecodedPath(std::string_view url, std::string_view protocols) {
    char* path = nullptr;
    if (curl_url_get(Parse(EncodeUrl(url, protocols)).get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) {
        RefuseAddress(std::string(url));
    }
    return CurlText(path).get();
}

CurlHandle::CurlHandle() {
    static const CURLcode libraryStart = curl_global_init(CURL_GLOBAL_DEFAULT);
    Check(libraryStart);
    _handle.reset(curl_easy_init());
    Check(_handle ? CURLE_OK : CURLE_FAILED_INIT);
}

void CurlHandle::Begin(std::string_view url, const char* protocols) {
    curl_easy_reset(Get());
    Set(CURLOPT_URL, EncodeUrl(url, protocols).c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // A name lookup that is given up ends by itself, and nobody waits for it.
    Set(CURLOPT_ERRORBUFFER, _failure.data());
}

void CurlHandle::SetStallTimeout(std::chrono::seconds span) {
    const auto seconds = static_cast<long>(span.count());
    Set(CURLOPT_CONNECTTIMEOUT, seconds);
    Set(CURLOPT_LOW_SPEED_TIME, seconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
}

std::string CurlHandle::Failure(CURLcode result) const {
    return _failure.front() != '\0' ? _failure.data() : curl_easy_strerror(result);
}

void CurlHandle::Check(CURLcode result) {
    if (result != CURLE_OK) {
        throw IoError(curl_easy_strerror(result));
    }
}

}  // namespace Host::Detail
