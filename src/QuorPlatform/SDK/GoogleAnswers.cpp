#include "QuorPlatform/SDK/GoogleAnswers.h"

#include "Host/Engine/Engine.h"
#include "Host/System/MaskSecrets.h"
#include "QuorPlatform/SDK/Answers.h"

namespace QuorPlatform {
namespace {

/// How every JSON web token begins. It tells a token that the answer of another SDK has overtaken.
constexpr std::string_view TokenBeginning = "eyJ";

struct SignIns {
    int Unanswered = 0;
};

int& Unanswered() {
    return Host::EngineState<SignIns>().Unanswered;
}

}  // namespace

void GoogleAnswers::Expect() {
    ++Unanswered();
}

void GoogleAnswers::Settle() {
    if (Unanswered() > 0) {
        --Unanswered();
    }
}

std::string GoogleAnswers::ForTheLog(std::string_view initAnswer) {
    const bool isCode = initAnswer == Answers::Started || initAnswer == Answers::Failed;
    return (Unanswered() > 0 && !isCode) || initAnswer.starts_with(TokenBeginning) ? "" : Host::MaskSecrets(initAnswer);
}

}  // namespace QuorPlatform
