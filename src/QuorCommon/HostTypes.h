#pragma once

#include "Host/System/Text.h"

// The few types of the host layer that appear in nearly every signature, under their short names.

namespace Host {

class SceneObject;
template <class T>
class Ref;
template <class T>
class Task;

}  // namespace Host

namespace QuorCommon {

using Host::Ref;
using Host::SceneObject;
using Host::Task;
using Host::Text;

}  // namespace QuorCommon
