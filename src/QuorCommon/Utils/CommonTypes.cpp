#include "QuorCommon/Utils/CommonTypes.h"

#include "QuorCommon/Build/BuildConfig.h"
#include "QuorCommon/Pools/CacheProcessors.h"

namespace QuorCommon {
namespace {

template <class T, class... Bases>
TypeEntry Entry() {
    return TypeEntry::Of<T, Bases...>(std::string(AssemblyUtils::CommonAssembly));
}

}  // namespace

std::vector<TypeEntry> CommonTypes() {
    return {
        Entry<BuildConfig, Host::Object>(),
        Entry<SetActiveProcessor, ICacheProcessor>(),
        Entry<SetScaleProcessor, ICacheProcessor>(),
    };
}

}  // namespace QuorCommon
