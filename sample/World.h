#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Deployment.h"
#include "Host/Mobile/ScriptedAndroid.h"
#include "Options.h"
#include "QuorPlatform/SDK/Approaches/VexaLogin.h"
#include "StandIns/FileServer.h"
#include "StandIns/PlatformServer.h"

namespace Sample {

/// All that a real game finds around it, stood in for: the installed package, the phone with its store, the
/// publisher's servers and the player. Make it once the engine runs. A game has nothing like it.
class World {
public:
    /// A setting that the environment lacks raises an `ArgumentError`.
    explicit World(const Options& options);

    const std::shared_ptr<Sample::Deployment>& Deployment() const { return _deployment; }

    /// What the player types into the login form.
    const QuorPlatform::VexaLoginUserInput& Player() const { return _player; }

private:
    void StartPlatformServer();
    void UsePlatformServer(const std::string& url);
    void StartFileServer();
    void SetUpPhone();

    std::shared_ptr<Sample::Deployment> _deployment = std::make_shared<Sample::Deployment>();
    QuorPlatform::VexaLoginUserInput _player;
    std::optional<StandIns::PlatformServer> _platformServer;
    std::optional<StandIns::FileServer> _fileServer;
    Host::ScriptedAndroid _android;
};

}  // namespace Sample
