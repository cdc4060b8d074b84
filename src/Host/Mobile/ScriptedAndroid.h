#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Host/Mobile/Android.h"
#include "Host/System/Callback.h"

namespace Host {

/// A stand-in for the Android side that records calls, answers them as told and sends engine messages.
/// Making one installs it in the current engine.
///
/// Every class and method exists. A static field holds an object that is recorded under the name "class.field",
/// except the current activity, which is recorded as "activity".
class ScriptedAndroid {
public:
    using Script = Callback<AndroidValue(const AndroidArguments& args)>;

    /// `receiver` is the scene object that the messages go to.
    explicit ScriptedAndroid(std::string receiver = "SDKManager");

    /// Runs `script` for every call of a method of that name. Without one a method answers null.
    void On(const std::string& method, Script script);

    /// Lets the method answer with a fixed result.
    void Return(const std::string& method, AndroidValue result);

    /// Lets the method answer with an engine message.
    void Answer(const std::string& method, std::string message, std::string text);

    /// An object whose calls are recorded under that name.
    AndroidObject NewObject(std::string name) const;

    /// Sends an engine message, which arrives in the next frame.
    void Send(std::string message, std::string text) const;

    /// The calls since the last time, each with the types of its arguments showing:
    /// `com.example.Bridge.pay("text", 32, 64L, true, null, object)`.
    std::vector<std::string> TakeCalls();

private:
    class Side;

    std::string _receiver;
    std::shared_ptr<Side> _side;
};

}  // namespace Host
