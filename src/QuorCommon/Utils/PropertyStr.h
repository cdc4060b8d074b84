#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Host/System/Format.h"

namespace QuorCommon {

/// Builds lines of the form "name = value". An instance never changes.
class PropertyStr {
public:
    explicit PropertyStr(std::string content) : _content(std::move(content)) {}
    PropertyStr(std::string_view name, const auto& value) : _content(Host::Format("{0} = {1}", name, value)) {}

    /// These lines and one more.
    [[nodiscard]] PropertyStr And(std::string_view name, const auto& value) const {
        return PropertyStr(_content + '\n' + PropertyStr(name, value)._content);
    }

    std::string ToString() const { return _content; }
    operator std::string() const { return _content; }

private:
    std::string _content;
};

}  // namespace QuorCommon
