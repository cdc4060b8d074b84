/*
 * Turns activity methods and their plain-text answers into the starters and results that derived
 * adapters hand to the base channel. A starter is built first and run later, and the readers judge
 * the text once it arrives.
 */
#include "QuorPlatform/SDK/Channels/ActivityChannel.h"

#include <algorithm>

#include "QuorPlatform/SDK/Answers.h"

namespace QuorPlatform {

void ActivityChannel::OnInitCallback(const std::string& ret) {
    _OnInit([&] { return ReadInitAnswer(ret, "sdk初始化成功"); });
}

HostAction ActivityChannel::ActivityCall(std::string method, Host::AndroidArguments args) {
    // The starter owns the method name and arguments but holds only a bare `this`, so the channel
    // must outlive it.
    return [this, method = std::move(method), args = std::move(args)] { CurrentActivityObj().Call(method, args); };
}

ChannelResult ActivityChannel::ReadInitAnswer(const std::string& ret, std::string_view successLine,
                                              std::string_view failureLine) {
    const bool isSuccess = Answers::InitResult(ret != Answers::Failed, ret, successLine, failureLine).Success;
    // A failure drops its text: "-1" gives {false, ""}, while "abc" gives {true, "abc"}.
    return {isSuccess, isSuccess ? ret : ""};
}

ChannelResult ActivityChannel::ReadLoginAnswer(const std::string& ret,
                                               std::initializer_list<std::string_view> failures) {
    // An empty list makes every answer a success.
    return {std::ranges::find(failures, ret) == failures.end(), ret};
}

}  // namespace QuorPlatform
