#include <iostream>

#include "Host/Engine/Application.h"
#include "Host/Engine/Engine.h"
#include "Host/Engine/Task.h"
#include "Host/Engine/Waits.h"
#include "QuorCommon/Utils/StringUtils.h"

Host::Task<> Play() {
    co_await Host::WaitSeconds(1);
    std::cout << "A second later: " << QuorCommon::StringUtils::ToSizeSuffix(1536) << '\n';
    Host::Application::Quit();
}

int main() {
    Host::Engine engine({.PersistentDataPath = "data", .DataPath = "game.apk"});
    Play();
    while (!Host::Application::IsQuitRequested()) {
        engine.Frame(1.0f / 60);
    }
}
