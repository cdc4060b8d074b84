/*
 * Wraps each operation's record in a signed envelope and posts it as JSON to a path below `Url`.
 * `Init` fills the static settings, from which the operations take the envelope's fields, the
 * device token and the provider. It has to run first, since `Url` is empty until then, and nothing
 * guards the settings against an `Init` that runs during an operation.
 */
#include "PushHttp/PushHelper.h"

#include <utility>

#include "Host/Engine/Log.h"
#include "Host/System/Digest.h"
#include "Host/System/Format.h"
#include "Host/System/Json.h"
#include "PushHttp/HttpTools.h"

namespace PushSDK {
namespace {

std::string HttpPost(const std::string& path, const auto& record) {
    PushData envelope{.clientId = PushHelper::ClientId,
                      .salt = PushHelper::Salt,
                      .data = Host::Json::Write(record),
                      .channel = PushHelper::Channel,
                      .version = PushHelper::Version,
                      .platform = PushHelper::Platform};
    // The parts are joined without separators: "a", "{}", "1.0.0", "s" and the secret "k" are
    // hashed as "a{}1.0.0sk". The envelope's `channel` and `platform` are not covered.
    envelope.sign =
        Host::Digest::Md5(Host::AsBytes(Host::Format("{0}{1}{2}{3}{4}", envelope.clientId, envelope.data,
                                                     envelope.version, envelope.salt, PushHelper::ClientSecret)));

    std::string content = Host::Json::Write(envelope);
    Host::Log::Info("Send Msg: " + content);
    return HttpTools::HttpPost(PushHelper::Url + path, std::move(content));
}

std::int32_t Provider() {
    return static_cast<std::int32_t>(PushHelper::SystemChannelType);
}

PushServiceTagData TagData(Text userId, Text tag, std::int32_t serverIndex) {
    // The inner braces fill the base record. Designated initializers cannot name a base's fields
    // beside the record's own, so `tag` is set afterwards. `id` and `deviceToken` stay absent.
    PushServiceTagData data{{.userId = std::move(userId), .channel = Provider(), .serverIndex = serverIndex}};
    data.tag = std::move(tag);
    return data;
}

}  // namespace

void PushHelper::Init(const Text& url, Text clientId, Text clientSecret, Text version, Text salt, Text channel,
                      Text platform, Text deviceToken, ChannelType channelType) {
    // The slash is added in any case, so `url` should come without one at its end. The other
    // settings are replaced too, even by absent values, which do not bring the defaults back.
    Url = url.value_or("") + '/';
    ClientId = std::move(clientId);
    ClientSecret = std::move(clientSecret);
    Version = std::move(version);
    Salt = std::move(salt);
    Channel = std::move(channel);
    Platform = std::move(platform);
    DeviceToken = std::move(deviceToken);
    SystemChannelType = channelType;
    // The client secret is left out of the log on purpose of its role: it enters the signature and
    // is not sent.
    Host::Log::Info(Host::Format("Init {0},{1},{2},{3},{4},{5},{6},{7}", url, ClientId, Version, Salt, Channel,
                                 Platform, DeviceToken, channelType));
}

std::string PushHelper::BindTag(Text userId, Text tag, std::int32_t serverIndex) {
    return HttpPost("device/tag/add", TagData(std::move(userId), std::move(tag), serverIndex));
}

std::string PushHelper::RemoveTag(Text userId, Text tag, std::int32_t serverIndex) {
    return HttpPost("device/tag/delete", TagData(std::move(userId), std::move(tag), serverIndex));
}

std::string PushHelper::BindDevice(Text userId, std::int32_t serverIndex) {
    const PushServiceData data{
        .userId = std::move(userId), .deviceToken = DeviceToken, .channel = Provider(), .serverIndex = serverIndex};
    return HttpPost("device/user/add", data);
}

std::string PushHelper::RemoveDevice(Text userId, std::int32_t serverIndex) {
    // Unlike in `BindDevice`, no provider is given, so `channel` goes out as 0.
    const PushServiceData data{.userId = std::move(userId), .deviceToken = DeviceToken, .serverIndex = serverIndex};
    return HttpPost("device/user/delete", data);
}

std::string PushHelper::PushNotification(Text title, Text body, Text multimedia, Text targetType, Text targetValue,
                                         std::int32_t sourceType, std::int32_t pushType, std::int32_t serverIndex) {
    // Of the base record only the server index is set; no user or device is named.
    PushServiceNotificationData data{{.serverIndex = serverIndex}};
    data.title = std::move(title);
    data.body = std::move(body);
    data.multimedia = std::move(multimedia);
    data.targetType = std::move(targetType);
    data.targetValue = std::move(targetValue);
    data.sourceType = sourceType;
    data.pushType = pushType;
    return HttpPost("push/notification", data);
}

}  // namespace PushSDK
