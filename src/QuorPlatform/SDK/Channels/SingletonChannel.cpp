#include "QuorPlatform/SDK/Channels/SingletonChannel.h"

#include <map>

#include "Host/Engine/Engine.h"
#include "QuorPlatform/SDK/Answers.h"

namespace QuorPlatform {

namespace {

struct Singletons {
    std::map<std::string, Host::AndroidObject> BySuffix;
};

ChannelResult ReadAnswer(const std::string& ret) {
    const Host::JsonDocument answer(ret);
    return {StatusCodes::IsSuccess(answer.Root()), StatusCodes::DataOf(answer.Root())};
}

}  // namespace

void SingletonChannel::OnInitCallback(const std::string& ret) {
    const bool isSuccess = ReadAnswer(ret).Success;
    _OnInit([&] {
        return Answers::InitResult(isSuccess, ret, _logName + " sdk init success", _logName + " sdk init failed ");
    });
}

void SingletonChannel::OnLoginCallback(const std::string& ret) {
    const ChannelResult answer = ReadAnswerOrGiveUp(ret);
    _OnLogin([&] { return answer; });
}

Host::AndroidObject SingletonChannel::Singleton(const std::string& classSuffix) {
    return Host::EngineState<Singletons>().BySuffix[classSuffix];
}

void SingletonChannel::FetchSingleton(const std::string& classSuffix) {
    const std::string className = Host::Engine::Current().Options().Identifier + classSuffix;
    Host::EngineState<Singletons>().BySuffix[classSuffix] =
        Host::AsObject(Host::Android::GetStatic(className, "instance"));
}

void SingletonChannel::Call(const std::string& method, const Host::AndroidArguments& args) const {
    if (const auto singleton = Singleton(_classSuffix)) {
        singleton.Call(method, args);
    }
}

Task<ChannelResult> SingletonChannel::ChooseAndLogIn(ChannelLogin login) {
    const auto self = shared_from_this();
    co_await AskForApproach(login);
    co_return co_await _Login(login, [&] { Call("login"); });
}

ChannelResult SingletonChannel::ReadAnswerOrGiveUp(const std::string& ret) {
    return ret == Answers::Failed ? ChannelResult{false, ret} : ReadAnswer(ret);
}

bool SingletonChannel::IsSuccessAnswer(const std::string& ret) {
    const Host::JsonDocument answer(ret);
    return IsSuccess(answer.Root());
}

}  // namespace QuorPlatform
