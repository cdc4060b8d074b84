/*
 * Runs PushHelper and HttpTools against a loopback HTTP server and compares what arrived there
 * with literal text. The fixture keeps the static push settings, records the log and gives the
 * server a default answer; a test calls Init with the server's address, performs operations, then
 * takes the requests. Failures must surface as exceptions, without a second attempt.
 */
#include "PushHttp/PushHelper.h"

#include <gmock/gmock.h>

#include "Host/System/Digest.h"
#include "Host/System/Errors.h"
#include "Host/System/Json.h"
#include "PushHttp/HttpTools.h"
#include "PushHttp/PushSettings.h"
#include "StandIns/LoopbackServer.h"
#include "Support/LogRecorder.h"

namespace PushSDK {
namespace {

using StandIns::LoopbackServer;
using testing::ElementsAre;

class PushHelperTest : public testing::Test {
protected:
    // The answer is not JSON, which shows that callers get the body back as it came, without
    // parsing.
    PushHelperTest() { server.Answer({.Body = "好, not JSON"}); }

    static void Init(const std::string& url) {
        PushHelper::Init(url, "client", "s3cret", "2.0.2", "pepper", "U8", "Android", "device",
                         PushHelper::ChannelType::Huawei);
    }

    // Captured before a test body can call Init. As the first member it is destroyed last, so the
    // old values return after the server and the log recorder are gone.
    std::shared_ptr<void> settings = KeepPushSettings();
    Support::LogRecorder log;
    LoopbackServer server;
};

TEST_F(PushHelperTest, TheEnvelopeIsSignedInThePushServersKeyOrderAndTheSecretStaysHome) {
    Init(server.Url());
    EXPECT_EQ(PushHelper::BindDevice("用户", 7), "好, not JSON");

    // The data field is JSON text inside a JSON string, hence the escaped quotes. The comparison
    // is literal, so key order matters too, and the secret appears neither here nor in the logged
    // lines.
    const std::string envelope =
        R"({"clientId":"client","salt":"pepper",)"
        R"("data":"{\"userId\":\"用户\",\"deviceToken\":\"device\",\"channel\":3,\"serverIndex\":7}",)"
        R"("channel":"U8","sign":"0c93fce49ffae7d5b3b748a5381147b6","version":"2.0.2","platform":"Android"})";
    const auto request = server.TakeRequests().at(0);
    EXPECT_EQ(request.Method + ' ' + request.Target, "POST /device/user/add");
    EXPECT_EQ(request.ContentType, "application/json");
    EXPECT_EQ(request.Body, envelope);
    EXPECT_THAT(log.Infos(), ElementsAre("Init " + server.Url() + ",client,2.0.2,pepper,U8,Android,device,Huawei",
                                         "Send Msg: " + envelope, "url: " + server.Url() + "/device/user/add"));
}

TEST_F(PushHelperTest, EachOperationPostsItsOwnRecord) {
    Init(server.Url());
    PushHelper::BindTag("u", "vip", 8);
    PushHelper::RemoveTag("u", "vip", 2);
    PushHelper::RemoveDevice("u");
    PushHelper::PushNotification("t", "b", std::nullopt, "tag", "vip", 4, 5, 6);

    std::vector<std::string> posts;
    for (const auto& request : server.TakeRequests()) {
        const auto envelope = Host::Json::Read<PushData>(request.Body);
        // The signature is the MD5 of client id, data, version, salt and secret, joined without
        // separators. The data enters as the unescaped inner text.
        EXPECT_EQ(envelope.sign, Host::Digest::Md5(Host::AsBytes("client" + *envelope.data + "2.0.2peppers3cret")));
        posts.push_back(request.Path + ' ' + *envelope.data);
    }
    // Tag records carry the channel but a null token, while the removal of a device carries the
    // token with channel 0 and index -1. Absent values are written as null, not left out.
    EXPECT_THAT(
        posts,
        ElementsAre(
            R"(/device/tag/add {"userId":"u","deviceToken":null,"channel":3,"serverIndex":8,"id":null,"tag":"vip"})",
            R"(/device/tag/delete {"userId":"u","deviceToken":null,"channel":3,"serverIndex":2,"id":null,"tag":"vip"})",
            R"(/device/user/delete {"userId":"u","deviceToken":"device","channel":0,"serverIndex":-1})",
            R"(/push/notification {"userId":null,"deviceToken":null,"channel":0,"serverIndex":6,"title":"t",)"
            R"("body":"b","multimedia":null,"targetType":"tag","targetValue":"vip","sourceType":4,"pushType":5})"));
}

TEST_F(PushHelperTest, EveryFailureReachesTheCaller) {
    // Must stay ahead of the first Init, since the settings are static and would persist.
    EXPECT_THROW(PushHelper::BindDevice("u"), Host::ArgumentError) << "before Init";

    Init(LoopbackServer::DeadUrl());
    EXPECT_THROW(PushHelper::BindDevice("u"), Host::IoError);

    Init(server.Url());
    // The third answer stops after 4 of its 11 bytes; a cut body counts as a failure like an error
    // status.
    for (const LoopbackServer::Response& answer :
         {LoopbackServer::Response{.Status = 404}, {.Status = 500}, {.Body = "long answer", .CutAfter = 4}}) {
        server.Answer(answer);
        EXPECT_THROW(PushHelper::BindDevice("u"), Host::IoError) << answer.Status;
        EXPECT_EQ(server.TakeRequests().size(), 1) << "nothing is sent again";
    }
}

TEST_F(PushHelperTest, GetAppendsItsQueryInOrderAndUnescaped) {
    // Pairs go out in the given order, z before b, not sorted by key.
    EXPECT_EQ(HttpTools::Get(server.Url() + "/a", {{"z", "1&2"}, {"b", "x=/y"}}), "好, not JSON");
    HttpTools::Get(server.Url() + "/b", {});

    const auto requests = server.TakeRequests();
    EXPECT_EQ(requests.at(0).Method + ' ' + requests.at(0).Target, "GET /a?z=1&2&b=x=/y");
    EXPECT_EQ(requests.at(1).Target, "/b");
}

}  // namespace
}  // namespace PushSDK
