#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "Host/System/JsonValue.h"
#include "QuorPlatform/SDK/ISDKChannel.h"

/// The forms of answer that more than one SDK uses.
namespace QuorPlatform::Answers {

/// The failure of most SDKs, and what `SDKManager::OnFinishCallBack` answers in their place.
inline constexpr char Failed[] = "-1";

/// The init answer of the publisher's bridges and of 9game, when they have started.
inline constexpr char Started[] = "0";

/// Anything but "-1" is a success. The text goes on either way.
ChannelResult UnlessFailed(const std::string& answer);

/// Logs how an SDK's start went. Only a failure carries the reason, which the line quotes without its secrets.
ChannelResult InitResult(bool isSuccess, const std::string& reason, std::string_view successLine = "sdk初始化成功",
                         std::string_view failureLine = "sdk初始化失败");

/// Logs how a payment went, a failure with its reason without the secrets in it, and gives `isPaid`.
bool PayResult(bool isPaid, const std::string& reason);

/// The `PayResult` of an answer that is paid when it is exactly `paidCode`, "|" and one more part.
bool PairedPayResult(const std::string& answer, std::string_view paidCode);

/// The texts under those keys of a JSON object, all or none: a missing one raises a `Host::FormatError`.
template <class... Key>
std::array<std::string, sizeof...(Key)> Members(std::string_view json, const Key&... keys) {
    const Host::JsonDocument document(json);
    return {document.Root()[keys].AsText()...};
}

std::shared_ptr<AccountInfo> NewAccount(std::string userId, std::string token);

/// The account of a login answer that is the user id, the separator and the token. Any other raises a
/// `Host::ConfidentialFormatError` that quotes the answer.
std::shared_ptr<AccountInfo> PairedAccount(const std::string& answer, char separator, std::string_view sdkName);

}  // namespace QuorPlatform::Answers
