/*
 * Holds the non-template helpers for text, rounding, callbacks and hashes; they keep no state
 * between calls.
 */
#include "QuorCommon/Utils/CommonUtils.h"

#include "Host/System/Digest.h"
#include "Host/System/Files.h"
#include "Host/System/Numbers.h"

namespace QuorCommon {

bool CommonUtils::IsNullOrAllSpace(const Text& str) {
    // An empty text also passes, since nothing but space is found in it.
    return !str || str->find_first_not_of(" \r") == std::string::npos;
}

float CommonUtils::RoundStep(float t, float step) {
    // With `t` 1.25 and `step` 0.5 the quotient 2.5 rounds to 2, which gives 1.
    return static_cast<float>(Host::Truncate<std::int32_t>(std::nearbyint(t / step))) * step;
}

void CommonUtils::SafeInvokeOneshot(Host::Callback<void()>& action) {
    // The callback runs from a temporary, so assigning to `action` meanwhile cannot destroy the
    // one that is running.
    std::exchange(action, nullptr).CallIfSet();
}

void CommonUtils::Loop(Host::Callback<void()> action, int count) {
    for (int i = 0; i < count; ++i) {
        action();
    }
}

std::string CommonUtils::ComputeHash(const std::string& filePath) {
    return Host::Files::Exists(filePath) ? Host::Digest::Md5OfFile(filePath) : "";
}

std::string CommonUtils::ComputeHash(Host::ByteView bytes) {
    return Host::Digest::Md5(bytes);
}

std::string CommonUtils::ToText(Host::ByteView data) {
    return Host::DecodeUtf8(Host::AsChars(data));
}

}  // namespace QuorCommon
