#include "QuorPlatform/Core/PlatformOutput.h"

#include "QuorPlatform/Core/PlatformInterface.h"

namespace QuorPlatform {

Text BasePlatformOutput::RetDesc() const {
    return PlatformInterface::ParsePlatformText(retDes);
}

}  // namespace QuorPlatform
