/*
 * Measures what the platform layer adds to the libraries beneath it: a login through
 * PlatformInterface against the same post sent by libcurl, and a server list read into its output
 * type against a bare Boost.JSON parse. Both login bodies create a Platform, which owns the server
 * they talk to and points the static settings at it. Both readers work on the text from
 * ListOfServers, built once before the timing.
 */
#include <memory>

#include <boost/json/parse.hpp>
#include <curl/curl.h>

#include "Figures.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorPlatform/Core/PlatformInterface.h"
#include "StandIns/PlatformServer.h"

namespace {

using QuorPlatform::PlatformAPISetting;
using QuorPlatform::PlatformInterface;

struct Platform {
    StandIns::PlatformServer Server{
        {.ClientId = "client", .ClientSecret = "secret", .Account = "ann", .Password = "pw"}};

    // The settings are static, so a second Platform would redirect the first one's calls to its
    // own server. The id and secret repeat those given to Server above.
    Platform() {
        PlatformAPISetting::ClientId = "client";
        PlatformAPISetting::ClientSecret = "secret";
        PlatformAPISetting::AccountServerInfo = PlatformAPISetting::LoginServerInfo = {Server.Url(), "2.0.2"};
    }
};

void SignedLogin(benchmark::State& state) {
    const Platform platform;
    Bench::Sandbox sandbox;
    for (auto _ : state) {
        const auto login = PlatformInterface::Login("ann", "pw", {}, {}, {});
        // The login advances through the engine's frames. There is no sleep between them, so the
        // time contains no wait for a frame rate.
        while (!login.IsDone()) {
            sandbox.Engine.Frame(0);
        }
        // A refused login could return early and make the figure look better than it is, so it
        // ends the measurement.
        if (!PlatformInterface::IsSuccess(login.Result())) {
            throw Host::Error("The login failed");
        }
    }
}

// libcurl may deliver one answer in several pieces, hence the append. The unnamed parameter is the
// size of an element, which is always 1, and returning anything but the number of bytes received
// makes the transfer fail.
std::size_t Collect(const char* data, std::size_t, std::size_t size, void* answer) {
    static_cast<std::string*>(answer)->append(data, size);
    return size;
}

void BarePost(benchmark::State& state) {
    const Platform platform;
    // Signed and serialised once, outside the loop, so the baseline pays only for the transfer.
    const std::string body = Host::Json::Write(QuorPlatform::PlatformPostData::Signed(
        Host::Json::Write(QuorPlatform::Login::Input{"ann", "pw", "", "", ""}), "2.0.2"));
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json;charset=utf-8"), &curl_slist_free_all);
    // Declared after the headers and so released before them: the handle refers to the list
    // without copying it.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    std::string answer;
    curl_easy_setopt(curl.get(), CURLOPT_URL, (platform.Server.Url() + "/login").c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    // libcurl keeps only the pointer to this text, unlike that of the URL, so `body` must live
    // until the last transfer.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
    for (auto _ : state) {
        // Collect only appends, so without this the check below would keep looking at the first
        // answer.
        answer.clear();
        if (curl_easy_perform(curl.get()) != CURLE_OK || !answer.starts_with(R"({"retCode":0,)")) {
            throw Host::Error("The post failed");
        }
    }
}

const Bench::Ratio login("Signed Login round trip / bare libcurl post", 1.5, SignedLogin, BarePost);

std::string ListOfServers() {
    std::vector<std::string> servers;
    for (int i = 1; i <= 200; ++i) {
        // Doubled braces stand for literal ones. The group is i / 10 in whole numbers: servers 1
        // to 9 fall into group 0, 10 to 19 into group 1, and 200 alone into group 20.
        servers.push_back(Host::Format(
            R"({{"gameId":"quor","serverIndex":"{0}","zoneName":"east","serverName":"迷雾山谷{0}区",)"
            R"("serverIpPort":"game{0}.example.com:7001","serverState":1,"recommend":"0","serverVersion":"1.4.0.12",)"
            R"("apkURL":"https://cdn.example.com/quor/latest.apk","sort":{0},"retCode":0,"retDes":null,"areaId":"1",)"
            R"("serverGroupId":{1},"serverGroupName":"Group {1}"}})",
            i, i / 10));
    }
    return R"({"retCode":0,"serverlist":[)" + Host::Join(servers, ",") + R"(],"userId":"100001","newUser":0})";
}

void ReadServerList(benchmark::State& state) {
    const std::string json = ListOfServers();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Host::Json::Read<QuorPlatform::ServerList::Output>(json));
    }
}

void BareParse(benchmark::State& state) {
    const std::string json = ListOfServers();
    for (auto _ : state) {
        benchmark::DoNotOptimize(boost::json::parse(json));
    }
}

const Bench::Ratio serverList("Reading 200 servers / bare Boost.JSON parse", 2, ReadServerList, BareParse);

}  // namespace
