#pragma once

#include "QuorCommon/HostTypes.h"

namespace QuorPlatform {

using Host::Ref;
using Host::SceneObject;
using Host::Task;
using Host::Text;

}  // namespace QuorPlatform
