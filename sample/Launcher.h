#pragma once

#include <memory>

#include "Deployment.h"
#include "Host/Engine/Task.h"
#include "Options.h"
#include "QuorPlatform/SDK/Approaches/VexaLogin.h"

namespace Sample {

/// A game's start-up and its first moments. The task fails with the reason when a step does.
Host::Task<> Launch(std::shared_ptr<Deployment> deployment, QuorPlatform::VexaLoginUserInput player, Until until);

}  // namespace Sample
