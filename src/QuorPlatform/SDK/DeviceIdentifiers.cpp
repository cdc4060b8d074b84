// The part of `SDKManager` that tells the device's identifiers. It needs neither a channel nor the scene object.

#include "Host/Engine/Log.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "QuorCommon/Utils/AndroidNativeUtils.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {
namespace {

using QuorCommon::AndroidNativeUtils;

// Calls a method without arguments on the current activity and logs the answer behind the label,
// with its secrets masked. A missing answer is logged as empty but returned as missing, so that a
// caller can tell the two apart.
Text AskActivity(const std::string& method, std::string_view label) {
    Text answer = Host::AsText(AndroidNativeUtils::GetCurrentActivity().Call(method));
    Host::Log::Info(Host::Format("{0}{1}", label, Host::MaskSecrets(answer.value_or(""))));
    return answer;
}

}  // namespace

std::string SDKManager::GetAdvertisingID(bool isAnroid) {
    // Returns before any call into Java.
    if (!isAnroid) {
        return "";
    }
    try {
        const auto info = Host::Android::CallStatic("com.google.android.gms.ads.identifier.AdvertisingIdClient",
                                                    "getAdvertisingIdInfo", {AndroidNativeUtils::GetCurrentActivity()});
        // The first call gives an info object, and the id has to be asked from it. A missing id
        // becomes "" as well.
        return Host::AsText(Host::AsObject(info).Call("getId")).value_or("");
    } catch (const std::exception&) {
        return "";  // Many phones have no Google Play services.
    }
}

Text SDKManager::GetOAID() {
    return AskActivity("androidOaid", "GetOAID1:");
}

Text SDKManager::GetVaid() {
    Host::Log::Info("33333");
    // The log labels differ only by a digit: "GetOAID1:" stands before the answer of androidOaid,
    // "GetOAID2:" before that of androidVaid and "GetOAID3:" before that of androidAaid.
    return AskActivity("androidVaid", "GetOAID2:");
}

std::string SDKManager::GetAaid() {
    Host::Log::Info("33333");
    // Unlike in the neighbouring methods, a missing answer becomes "" here.
    return AskActivity("androidAaid", "GetOAID3:").value_or("");
}

Text SDKManager::GetAndroidIMEI() {
    Host::Log::Info("11111");
    return AskActivity("getIMEIDeviceId", "GetDeviceIMEI:");
}

Text SDKManager::GetUserAgent() {
    Host::Log::Info("4444");
    return AskActivity("GetUserAgent", "GetUserAgent:");
}

Task<std::string> SDKManager::GetIdfa() {
    // The false takes the early return, so Google Play services are not asked.
    co_return GetAdvertisingID(false);
}

Task<std::string> SDKManager::GetGoogleAdId() {
    co_return "";
}

Task<std::string> SDKManager::GetAndroidId() {
    co_return "";
}

std::string SDKManager::GetAppsflyerId() {
    return "";
}

void SDKManager::AdjustTrackEvent(const std::string&, const std::map<std::string, std::string>&) {}

}  // namespace QuorPlatform
