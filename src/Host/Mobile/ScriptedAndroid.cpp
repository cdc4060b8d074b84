#include "Host/Mobile/ScriptedAndroid.h"

#include <map>
#include <utility>

#include "Host/Engine/Engine.h"
#include "Host/System/Format.h"

namespace Host {
namespace {

struct ShowValue {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(std::int32_t number) const { return ToString(number); }
    std::string operator()(std::int64_t number) const { return ToString(number) + 'L'; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(const AndroidObject& object) const { return object ? "object" : "null"; }
};

}  // namespace

class ScriptedAndroid::Side final : public IAndroidSide, public std::enable_shared_from_this<Side> {
public:
    std::map<std::string, Script> Scripts;
    std::vector<std::string> Calls;

    AndroidObject NewObject(std::string name) {
        return AndroidObject(std::make_shared<NamedObject>(weak_from_this(), std::move(name)));
    }

    AndroidValue GetStatic(const std::string& className, const std::string& field) override {
        const bool isActivity = className == Android::PlayerClass && field == "currentActivity";
        return NewObject(isActivity ? "activity" : className + '.' + field);
    }

    AndroidValue CallStatic(const std::string& className, const std::string& method,
                            const AndroidArguments& args) override {
        std::vector<std::string> shown;
        for (const AndroidValue& arg : args) {
            shown.push_back(std::visit(ShowValue(), arg));
        }
        Calls.push_back(Format("{0}.{1}({2})", className, method, Join(shown, ", ")));

        const Script& script = Scripts[method];
        return script ? script(args) : AndroidValue();
    }

private:
    class NamedObject final : public IAndroidObject {
    public:
        NamedObject(std::weak_ptr<Side> side, std::string name) : _side(std::move(side)), _name(std::move(name)) {}

        AndroidValue Call(const std::string& method, const AndroidArguments& args) override {
            return std::shared_ptr(_side)->CallStatic(_name, method, args);
        }

    private:
        std::weak_ptr<Side> _side;  // Weak, since a script may hold this object.
        std::string _name;
    };
};

ScriptedAndroid::ScriptedAndroid(std::string receiver)
    : _receiver(std::move(receiver)), _side(std::make_shared<Side>()) {
    Android::Install(_side);
}

void ScriptedAndroid::On(const std::string& method, Script script) {
    _side->Scripts[method] = std::move(script);
}

void ScriptedAndroid::Return(const std::string& method, AndroidValue result) {
    On(method, [result = std::move(result)](const AndroidArguments&) { return result; });
}

void ScriptedAndroid::Answer(const std::string& method, std::string message, std::string text) {
    On(method, [receiver = _receiver, message = std::move(message), text = std::move(text)](const AndroidArguments&) {
        Engine::Current().PostMessage(receiver, message, text);
        return AndroidValue();
    });
}

AndroidObject ScriptedAndroid::NewObject(std::string name) const {
    return _side->NewObject(std::move(name));
}

void ScriptedAndroid::Send(std::string message, std::string text) const {
    Engine::Current().PostMessage(_receiver, std::move(message), text);
}

std::vector<std::string> ScriptedAndroid::TakeCalls() {
    return std::exchange(_side->Calls, {});
}

}  // namespace Host
