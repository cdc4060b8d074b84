#pragma once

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

    /// An init answer as it may be logged: empty when it may be a token.
    static std::string_view ForTheLog(std::string_view initAnswer);
};

}  // namespace QuorPlatform
