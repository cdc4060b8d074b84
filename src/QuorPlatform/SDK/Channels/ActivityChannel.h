#pragma once

#include <initializer_list>
#include <string_view>

#include "QuorPlatform/SDK/BaseChannel.h"

namespace QuorPlatform {

/// The base of the store adapters whose SDK lies behind methods of the activity and answers in plain texts.
class ActivityChannel : public BaseChannel {
public:
    /// Only "-1" is a failure, and it is the success that carries the text.
    void OnInitCallback(const std::string& ret) override;

protected:
    /// The call of an activity method, for a starter to make.
    HostAction ActivityCall(std::string method, Host::AndroidArguments args = {});

    /// Logs how the SDK's start went, as `OnInitCallback` reads it.
    static ChannelResult ReadInitAnswer(const std::string& ret, std::string_view successLine,
                                        std::string_view failureLine = "sdk初始化失败");

    /// A login answer that is a success unless it is one of the SDK's failure codes.
    static ChannelResult ReadLoginAnswer(const std::string& ret, std::initializer_list<std::string_view> failures);
};

}  // namespace QuorPlatform
