#include "Host/Mobile/ScriptedU8Sdk.h"

#include <utility>

#include "Host/Engine/SynchronizationContext.h"
#include "Host/System/Json.h"

namespace Host {

void ScriptedU8Sdk::ReportLogin(U8LoginResult result) {
    SynchronizationContext::Current()->Post(
        [self = shared_from_this(), result = std::move(result)] { self->OnLoginResult.CallIfSet(result); });
}

void ScriptedU8Sdk::ReportLogout() {
    SynchronizationContext::Current()->Post([self = shared_from_this()] { self->OnLogout.CallIfSet(); });
}

std::vector<std::string> ScriptedU8Sdk::TakeCalls() {
    return std::exchange(_calls, {});
}

void ScriptedU8Sdk::Init() {
    _calls.emplace_back("Init()");
}

void ScriptedU8Sdk::Login() {
    _calls.emplace_back("Login()");
    AnswerLogin({});
}

void ScriptedU8Sdk::CallSpecialFunc(const std::string& name, const U8Arguments& args) {
    std::vector<std::string> shown = {name};
    for (const auto& [key, value] : args) {
        shown.push_back(Format("{0}={1}", key, Json::Write(value)));
    }
    _calls.push_back(Format("CallSpecialFunc({0})", Join(shown, ", ")));
    AnswerLogin(args);
}

void ScriptedU8Sdk::Logout() {
    _calls.emplace_back("Logout()");
}

void ScriptedU8Sdk::Pay(const U8PayRequest& request) {
    _calls.push_back(Format("Pay({0})", Json::Write(request)));
}

void ScriptedU8Sdk::SubmitGameData(const U8GameData& data) {
    _calls.push_back(Format("SubmitGameData({0})", Json::Write(data)));
}

void ScriptedU8Sdk::PerformFeature(const std::string& feature) {
    _calls.push_back(Format("PerformFeature({0})", feature));
}

bool ScriptedU8Sdk::SDKExit() {
    _calls.emplace_back("SDKExit()");
    return HandlesExit;
}

void ScriptedU8Sdk::AnswerLogin(const U8Arguments& args) {
    if (LoginScript) {
        ReportLogin(LoginScript(args));
    }
}

}  // namespace Host
