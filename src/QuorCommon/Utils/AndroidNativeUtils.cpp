/*
 * Reads the current activity from a static field of the player class and forwards static Java
 * calls, both through the host's Android layer.
 */
#include "QuorCommon/Utils/AndroidNativeUtils.h"

namespace QuorCommon {

Host::AndroidObject AndroidNativeUtils::GetCurrentActivity() {
    return Host::AsObject(Host::Android::GetStatic(std::string(Host::Android::PlayerClass), "currentActivity"));
}

void AndroidNativeUtils::StaticCall(const std::string& javaClassPath, const std::string& funcName,
                                    const Host::AndroidArguments& args) {
    Host::Android::CallStatic(javaClassPath, funcName, args);
}

}  // namespace QuorCommon
