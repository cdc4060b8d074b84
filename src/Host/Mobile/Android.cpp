#include "Host/Mobile/Android.h"

#include "Host/Engine/Engine.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace Host {
namespace {

struct Bridge {
    std::shared_ptr<IAndroidSide> Side;
};

std::shared_ptr<IAndroidSide> SideFor(const std::string& className, const std::string& member) {
    if (auto side = EngineState<Bridge>().Side) {
        return side;
    }
    throw NotSupportedError(Format("Cannot reach {0}.{1}: no Android side is installed", className, member));
}

template <class T>
std::optional<T> ResultAs(const AndroidValue& result, std::string_view expected) {
    if (const T* value = std::get_if<T>(&result)) {
        return *value;
    }
    if (!std::holds_alternative<std::monostate>(result)) {
        throw InvalidOperationError(Format("The Android side did not answer with {0}", expected));
    }
    return std::nullopt;
}

}  // namespace

AndroidValue AndroidObject::Call(const std::string& method) const {
    return Call(method, {});
}

AndroidValue AndroidObject::Call(const std::string& method, const AndroidArguments& args) const {
    const auto object = _object;  // The call may answer at once, and the answer may drop this handle.
    return Require(object, "The Android object")->Call(method, args);
}

void Android::Install(std::shared_ptr<IAndroidSide> side) {
    EngineState<Bridge>().Side = std::move(side);
}

AndroidValue Android::GetStatic(const std::string& className, const std::string& field) {
    return SideFor(className, field)->GetStatic(className, field);
}

AndroidValue Android::CallStatic(const std::string& className, const std::string& method,
                                 const AndroidArguments& args) {
    return SideFor(className, method)->CallStatic(className, method, args);
}

AndroidValue AsArgument(const Text& text) {
    return text ? AndroidValue(*text) : AndroidValue();
}

AndroidArguments AsArguments(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

Text AsText(const AndroidValue& result) {
    return ResultAs<std::string>(result, "a text");
}

AndroidObject AsObject(const AndroidValue& result) {
    return ResultAs<AndroidObject>(result, "an object").value_or(AndroidObject());
}

}  // namespace Host
