#include "QuorPlatform/SDK/ChannelLogin.h"

#include "Host/Engine/Engine.h"

namespace QuorPlatform {
namespace {

struct LoginCount {
    /// The number of the newest login. Numbers begin at 1, since 0 is no login.
    std::uint64_t Newest = 0;
    /// The login that `Borrow` takes, or 0.
    std::uint64_t Lent = 0;
};

LoginCount& Count() {
    return Host::EngineState<LoginCount>();
}

}  // namespace

ChannelLogin ChannelLogin::Begin() {
    return ChannelLogin(++Count().Newest);
}

ChannelLogin ChannelLogin::Borrow() {
    const std::uint64_t lent = std::exchange(Count().Lent, 0);
    return lent == 0 ? Begin() : ChannelLogin(lent);
}

ChannelLogin ChannelLogin::Newest() {
    return ChannelLogin(Count().Newest);
}

bool ChannelLogin::IsOvertaken() const {
    return _number != 0 && _number != Count().Newest;
}

ChannelLogin::Loan::Loan(ChannelLogin login) : _before(std::exchange(Count().Lent, login._number)) {}

ChannelLogin::Loan::~Loan() {
    Count().Lent = _before;
}

}  // namespace QuorPlatform
