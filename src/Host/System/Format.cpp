#include "Host/System/Format.h"

#include <array>
#include <charconv>
#include <cmath>

#include <boost/core/demangle.hpp>
#include <fmt/args.h>

#include "Host/System/Errors.h"
#include "Host/System/Text.h"

namespace Host {
namespace {

template <std::floating_point T>
std::string ShortestPlain(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    std::array<char, 400> digits;  // The smallest double has 324 places.
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr;
    return {digits.data(), end};
}

}  // namespace

std::string FloatToString(float value) {
    return ShortestPlain(value);
}

std::string FloatToString(double value) {
    return ShortestPlain(value);
}

std::string FormatList(std::string_view pattern, std::span<const std::string_view> args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string_view arg : args) {
        store.push_back(arg);
    }
    try {
        return fmt::vformat(pattern, store);
    } catch (const std::runtime_error& error) {
        throw FormatError(Format("Bad format text: {0}", error));
    }
}

std::string FullTypeName(const std::type_info& type) {
    return ReplaceAll(ReplaceAll(boost::core::demangle(type.name()), "(anonymous namespace)::", ""), "::", ".");
}

std::string TypeName(const std::type_info& type) {
    std::string name;
    int templateDepth = 0;
    for (const char c : FullTypeName(type)) {
        templateDepth += c == '<' ? 1 : 0;
        if (templateDepth == 0) {
            name += c;
        }
        templateDepth -= c == '>' ? 1 : 0;
    }
    return name.substr(name.rfind('.') + 1);
}

}  // namespace Host
