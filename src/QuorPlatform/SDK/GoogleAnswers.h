#pragma once

#include <string>
#include <string_view>

namespace QuorPlatform {

/// Keeps Google id tokens out of the log. A Google sign-in answers with the message that every SDK's init uses, and
/// may do so after the game has replaced the adapter that asked.
class GoogleAnswers {
public:
    /// A sign-in has begun.
    static void Expect();

    /// An answer has been delivered that is taken for a sign-in's, if one is due.
    static void Settle();

    /// An init answer as a line may quote it: empty when it may be a token, and otherwise without its secrets. Every
    /// line that quotes an init answer, the manager's and the adapters', takes it from here.
    static std::string ForTheLog(std::string_view initAnswer);
};

}  // namespace QuorPlatform
