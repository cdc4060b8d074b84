#include "QuorPlatform/SDK/ChannelLogin.h"

#include "Host/Engine/Engine.h"

namespace QuorPlatform {
namespace {

/// The number of the newest login of the game. Numbers begin at 1, since 0 is no login.
struct LoginCount {
    std::uint64_t Newest = 0;
};

LoginCount& Count() {
    return Host::EngineState<LoginCount>();
}

}  // namespace

ChannelLogin ChannelLogin::Begin() {
    return ChannelLogin(++Count().Newest);
}

ChannelLogin ChannelLogin::Current() {
    return ChannelLogin(Host::TaskContext::Current());
}

ChannelLogin ChannelLogin::CurrentOrBegin() {
    const ChannelLogin current = Current();
    return current._number != 0 ? current : Begin();
}

bool ChannelLogin::IsOvertaken() const {
    return _number != 0 && _number != Count().Newest;
}

}  // namespace QuorPlatform
