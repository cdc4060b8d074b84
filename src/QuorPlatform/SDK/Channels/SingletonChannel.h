#pragma once

#include "QuorPlatform/SDK/BaseChannel.h"
#include "QuorPlatform/SDK/Channels/StatusCodes.h"

namespace QuorPlatform {

/// What the Huawei, Xiaomi and Black Shark adapters share. Each calls a singleton of the app's own, the static field
/// "instance" of the class that is named by the package and a suffix, and gets JSON with a status code back.
///
/// An answer that cannot be read raises a `Host::FormatError` and ends nothing.
class SingletonChannel : public BaseChannel, public StatusCodes {
public:
    void OnInitCallback(const std::string& ret) override;
    void OnLoginCallback(const std::string& ret) override;

protected:
    /// `logName` is the store's name in the log.
    SingletonChannel(std::string classSuffix, std::string logName)
        : _classSuffix(std::move(classSuffix)), _logName(std::move(logName)) {}

    /// The singleton is kept for the process, not for the adapter. It is empty until it has been fetched.
    static Host::AndroidObject Singleton(const std::string& classSuffix);
    static void FetchSingleton(const std::string& classSuffix);

    /// Does nothing while the singleton has not been fetched.
    void Call(const std::string& method, const Host::AndroidArguments& args = {}) const;

    /// Lets the player choose, which only tells when to begin, and logs in. A success carries the answer's data.
    Task<ChannelResult> ChooseAndLogIn(ChannelLogin login);

    /// An answer's success and data, where the "-1" of a game that gives up waiting is a failure.
    static ChannelResult ReadAnswerOrGiveUp(const std::string& ret);

    /// For an answer that needs no data.
    static bool IsSuccessAnswer(const std::string& ret);

private:
    std::string _classSuffix;
    std::string _logName;
};

}  // namespace QuorPlatform
