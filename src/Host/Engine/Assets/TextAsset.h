#pragma once

#include <string>
#include <utility>

#include "Host/Engine/Object.h"

namespace Host {

/// The content of a file, byte for byte.
class TextAsset final : public Object {
public:
    explicit TextAsset(std::string content) : Content(std::move(content)) {}

    std::string Content;
};

}  // namespace Host
