#include "Host/System/Errors.h"

#include <fmt/core.h>

namespace Host {

std::string MessageOf(const std::exception_ptr& failure) {
    if (!failure) {
        return "No exception";
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void ThrowNotSet(std::string_view name) {
    throw InvalidOperationError(fmt::format("{} is not set", name));
}

void ThrowBadIndex(std::ptrdiff_t index, std::size_t size) {
    throw RangeError(fmt::format("Index {} is outside a list of {}", index, size));
}

}  // namespace Host
