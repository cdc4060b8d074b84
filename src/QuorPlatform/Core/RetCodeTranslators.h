#pragma once

#include <cstdint>
#include <string>

namespace QuorPlatform {

/// Turns a server's return code into a text for the player. An unknown code gives the empty text.
class IPlatformServerRetCodeTranslator {
public:
    virtual ~IPlatformServerRetCodeTranslator() = default;

    virtual std::string Translate(std::int32_t retCode) const = 0;
};

class DefaultAccountServerTranslator : public IPlatformServerRetCodeTranslator {
public:
    std::string Translate(std::int32_t retCode) const override;
};

/// The texts of 202 and 400 hold a "{0}" for the caller to fill: the tries that are left, and the time of release.
class DefaultLoginServerTranslator : public IPlatformServerRetCodeTranslator {
public:
    std::string Translate(std::int32_t retCode) const override;
};

}  // namespace QuorPlatform
