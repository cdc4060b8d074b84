#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Host {

/// The root of every failure that the framework raises. `what()` is the exact message.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An argument that the operation cannot work with.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// An index outside its list, or a number outside its type.
class RangeError : public Error {
public:
    using Error::Error;
};

/// A text or file that is not in the form that its reader expects.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A `FormatError` whose message ends in an input that may hold a secret. The log gets it without that input.
class ConfidentialFormatError : public FormatError {
public:
    ConfidentialFormatError(const std::string& beginning, const std::string& input)
        : FormatError(beginning + input), _withoutInput(beginning) {}

    const FormatError& WithoutInput() const { return _withoutInput; }

private:
    FormatError _withoutInput;
};

/// A call that the object's state does not allow: an unset hook, a destroyed object, a step out of order.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class NotSupportedError : public Error {
public:
    using Error::Error;
};

class NotImplementedError : public Error {
public:
    using Error::Error;
    NotImplementedError() : Error("The method or operation is not implemented.") {}
};

/// A wait that was given up before its answer came.
class CancelledError : public Error {
public:
    using Error::Error;
};

/// A failure of the file system or the network.
class IoError : public Error {
public:
    using Error::Error;
};

/// The message of a caught exception of any type.
std::string MessageOf(const std::exception_ptr& failure);

[[noreturn]] void ThrowNotSet(std::string_view name);
[[noreturn]] void ThrowBadIndex(std::ptrdiff_t index, std::size_t size);

/// The hook, pointer or optional itself. An empty one raises an `InvalidOperationError` that names it.
template <class T>
T& Require(T& value, std::string_view name) {
    if (!value) {
        ThrowNotSet(name);
    }
    return value;
}

/// The element at `index`. An index outside the list raises a `RangeError`.
template <class List>
decltype(auto) At(List& list, std::ptrdiff_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(list)) {
        ThrowBadIndex(index, std::size(list));
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace Host
