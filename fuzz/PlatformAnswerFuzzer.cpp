/*
 * Puts arbitrary text through the masks for secrets and through the readers of several platform
 * answers. The masks must leave whole UTF-8 characters and hide a planted token. A reader may
 * refuse the body with a FormatError, which ends that reading alone, so the other answer types are
 * still tried.
 */
#include "Fuzzing.h"
#include "Host/System/Json.h"
#include "Host/System/MaskSecrets.h"
#include "QuorPlatform/Core/PlatformInterface.h"

namespace {

using Host::MaskSecrets;
using Host::Json::Write;

struct Credentials {
    std::string before;
    std::string token;
    QUOR_RECORD(Credentials, (), before, token)
};

template <class Output>
void ReadAnswer(std::string_view body) {
    try {
        Host::Json::Read<Output>(body).RetDesc();
    } catch (const Host::FormatError&) {
    }
}

/// The input stands both in a token and in front of it, at several depths of escaping.
void HideSecret(const std::string& input) {
    const std::string marker = "s3cr3t";
    // An input with the marker in it would also put the marker outside the token, where the mask
    // need not hide it.
    if (input.find(marker) != std::string::npos) {
        return;
    }
    std::string json = Write(Credentials{.before = input, .token = marker + input + marker});
    // Each pass writes the JSON text as a string inside JSON, so the quotes around the token gain
    // one more layer of backslashes.
    for (int depth = 0; depth < 3; ++depth, json = Write(json)) {
        // The shorter size cuts the text, 100 bytes to 75, so the token may lose its closing quote
        // and must be hidden all the same.
        for (const std::size_t size : {json.size(), json.size() * 3 / 4}) {
            Expect(MaskSecrets(json.substr(0, size)).find(marker) == std::string::npos, "no token survives the mask");
        }
    }
    // In a line, an address hides its password and a token in its query wherever the line puts the address.
    const std::string line = input + " http://u:" + marker + "@host/p?token=" + marker + ' ' + input;
    const auto maskedLine = Host::MaskAddresses(line);
    Expect(maskedLine && maskedLine->find(marker) == std::string::npos, "no token survives the line's mask");
}

}  // namespace

void Fuzz(std::string_view input) {
    const std::string body = Host::DecodeUtf8(input);
    const std::string masked = MaskSecrets(body);
    Expect(Host::DecodeUtf8(masked) == masked, "the mask splits no character");
    if (const auto line = Host::MaskAddresses(body)) {
        Expect(Host::DecodeUtf8(*line) == *line, "the line's mask splits no character");
    }
    HideSecret(body);

    ReadAnswer<QuorPlatform::Login::Output>(body);
    ReadAnswer<QuorPlatform::ServerList::Output>(body);
    ReadAnswer<QuorPlatform::GetAntiInfo::Output>(body);
    ReadAnswer<QuorPlatform::CustomServiceGetWoinfos::Output>(body);
    ReadAnswer<QuorPlatform::BilibiliSignOrder::Output>(body);
}
