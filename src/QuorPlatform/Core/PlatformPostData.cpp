#include "QuorPlatform/Core/PlatformPostData.h"

#include "Host/System/Format.h"
#include "QuorPlatform/Core/PlatformAPISetting.h"
#include "QuorPlatform/Core/Sign.h"

namespace QuorPlatform {

PlatformPostData PlatformPostData::Signed(std::string data, Text version) {
    PlatformPostData envelope{.data = std::move(data),
                              .version = std::move(version),
                              .channel = Host::ToString(PlatformAPISetting::Channel),
                              .platform = PlatformAPISetting::Platform(),
                              .clientId = PlatformAPISetting::ClientId,
                              .salt = PlatformAPISetting::Salt};
    envelope.sign = Sign::CreateSign(Host::Format("{0}{1}{2}{3}{4}", envelope.clientId, envelope.data, envelope.version,
                                                  envelope.salt, PlatformAPISetting::ClientSecret));
    return envelope;
}

}  // namespace QuorPlatform
