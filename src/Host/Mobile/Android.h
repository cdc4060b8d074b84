#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Host/System/Text.h"

namespace Host {

class AndroidObject;

/// An argument or a result on the Android bridge: null, a text, a 32- or 64-bit integer, a flag or an object.
/// The other side picks the method by these types, so they must be exact.
using AndroidValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, bool, AndroidObject>;
using AndroidArguments = std::vector<AndroidValue>;

/// An object on the Android side. It is released when the last `AndroidObject` that holds it goes.
class IAndroidObject {
public:
    virtual ~IAndroidObject() = default;
    virtual AndroidValue Call(const std::string& method, const AndroidArguments& args) = 0;
};

/// The Android side of the app, as a port supplies it. Its failures are exceptions, and it answers later with
/// `Engine::PostMessage`.
class IAndroidSide {
public:
    virtual ~IAndroidSide() = default;
    virtual AndroidValue GetStatic(const std::string& className, const std::string& field) = 0;
    virtual AndroidValue CallStatic(const std::string& className, const std::string& method,
                                    const AndroidArguments& args) = 0;
};

/// A handle of an object on the Android side. Calling through an empty one raises an `InvalidOperationError`.
class AndroidObject {
public:
    AndroidObject() = default;
    explicit AndroidObject(std::shared_ptr<IAndroidObject> object) : _object(std::move(object)) {}

    explicit operator bool() const { return _object != nullptr; }
    friend bool operator==(const AndroidObject&, const AndroidObject&) = default;

    AndroidValue Call(const std::string& method) const;
    AndroidValue Call(const std::string& method, const AndroidArguments& args) const;

private:
    std::shared_ptr<IAndroidObject> _object;
};

/// The bridge. With no Android side installed, a call raises a `NotSupportedError`.
class Android {
public:
    /// The engine's own class on the Android side. Its static field "currentActivity" holds the activity.
    static constexpr std::string_view PlayerClass = "quor.host.Player";

    static void Install(std::shared_ptr<IAndroidSide> side);

    static AndroidValue GetStatic(const std::string& className, const std::string& field);
    static AndroidValue CallStatic(const std::string& className, const std::string& method,
                                   const AndroidArguments& args = {});
};

/// A text, or null for an absent one.
AndroidValue AsArgument(const Text& text);
AndroidArguments AsArguments(const std::vector<std::string>& texts);

/// A result as what the caller expects. Null gives none, and any other type raises an `InvalidOperationError`.
Text AsText(const AndroidValue& result);
AndroidObject AsObject(const AndroidValue& result);

}  // namespace Host
