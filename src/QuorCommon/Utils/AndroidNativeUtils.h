#pragma once

#include <string>

#include "Host/Mobile/Android.h"

namespace QuorCommon {

/// The framework's entry to the Android side of the app. A failure on that side reaches the caller.
class AndroidNativeUtils {
public:
    /// A new handle of the activity that hosts the game.
    static Host::AndroidObject GetCurrentActivity();

    /// Calls a static method of a class, named in full with dots, and expects no result.
    static void StaticCall(const std::string& javaClassPath, const std::string& funcName,
                           const Host::AndroidArguments& args = {});
};

}  // namespace QuorCommon
