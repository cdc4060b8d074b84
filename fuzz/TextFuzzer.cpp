/*
 * Checks that decoding arbitrary bytes keeps the character count, and that JSON written from the
 * raw bytes reads back as the same decoded text.
 */
#include "Fuzzing.h"
#include "Host/System/Json.h"
#include "Host/System/Text.h"

void Fuzz(std::string_view input) {
    const std::string text = Host::DecodeUtf8(input);
    Expect(Host::CharacterCount(text) == Host::CharacterCount(input), "decoding keeps the number of characters");
    try {
        Expect(Host::Json::Read<std::string>(Host::Json::Write(input)) == text, "any bytes survive JSON as their text");
    } catch (const Host::FormatError&) {
        Expect(false, "what the JSON writer writes can be read");
    }
}
