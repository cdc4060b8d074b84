#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Host/Mobile/U8Sdk.h"
#include "Host/System/Callback.h"

namespace Host {

/// A stand-in for the U8 SDK that records calls and answers as told: `InstallService<ScriptedU8Sdk>()`.
class ScriptedU8Sdk final : public IU8Sdk, public std::enable_shared_from_this<ScriptedU8Sdk> {
public:
    std::string ChannelNumber;
    std::optional<U8DynamicParams> DynamicParams = U8DynamicParams();
    bool SupportsLogout = false;
    bool HandlesExit = false;

    /// Gives the result of `Login`, which passes no arguments, and of `CallSpecialFunc`. Without it they go unanswered.
    Callback<U8LoginResult(const U8Arguments& args)> LoginScript;

    // These reach the handlers in the next frame.
    void ReportLogin(U8LoginResult result);
    void ReportLogout();

    /// The calls since the last time, apart from those that only read a fact. A record shows as JSON.
    std::vector<std::string> TakeCalls();

    void Init() override;
    std::string getCurrChannel() override { return ChannelNumber; }
    std::optional<U8DynamicParams> getDynamicParams() override { return DynamicParams; }
    bool IsSupportLogout() override { return SupportsLogout; }
    void Login() override;
    void CallSpecialFunc(const std::string& name, const U8Arguments& args) override;
    void Logout() override;
    void Pay(const U8PayRequest& request) override;
    void SubmitGameData(const U8GameData& data) override;
    void PerformFeature(const std::string& feature) override;
    bool SDKExit() override;

private:
    void AnswerLogin(const U8Arguments& args);

    std::vector<std::string> _calls;
};

}  // namespace Host
