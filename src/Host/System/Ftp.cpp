#include "Host/System/Ftp.h"

#include <exception>

#include "Host/System/Errors.h"
#include "Host/System/Private/CurlHandle.h"

namespace Host::Ftp {
namespace {

constexpr std::chrono::seconds StallTimeout{30};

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
    // For a folder libcurl would fetch its listing.
    if (request.Url.ends_with('/')) {
        throw ArgumentError("The FTP address names no file");
    }
    // What follows a line break would reach the server as a command of its own.
    if ((request.UserName + request.Password).find_first_of("\r\n") != std::string::npos) {
        throw ArgumentError("An FTP user name or password cannot hold a line break");
    }

    thread_local Detail::CurlHandle curl;
    Receiver receiver{consume};
    curl.Begin(request.Url, "ftp");
    curl.SetStallTimeout(StallTimeout);
    curl.Set(CURLOPT_BUFFERSIZE, static_cast<long>(request.BlockSize));
    curl.Set(CURLOPT_WRITEFUNCTION, &Receive);
    curl.Set(CURLOPT_WRITEDATA, &receiver);
    if (!request.UserName.empty() || !request.Password.empty()) {
        curl.Set(CURLOPT_USERNAME, request.UserName.c_str());
        curl.Set(CURLOPT_PASSWORD, request.Password.c_str());
    }

    const CURLcode result = curl_easy_perform(curl.Get());
    if (receiver.Failure) {
        std::rethrow_exception(receiver.Failure);
    }
    if (result != CURLE_OK) {
        throw IoError("FTP download failed: " + curl.Failure(result));
    }
}

}  // namespace Host::Ftp
