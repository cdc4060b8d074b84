#include <iostream>

#include "Host/Engine/Engine.h"
#include "QuorCommon/Utils/DeviceEnvironment.h"
#include "StandIns/TemporaryFolder.h"

int main() {
    const StandIns::TemporaryFolder folder;
    Host::Engine engine({.PersistentDataPath = folder / "data", .DataPath = folder / "base.apk"});
    for (int frame = 0; frame < 3; ++frame) {
        engine.Frame(1.0f / 60);
    }
    QuorCommon::DeviceEnvironment::CheckPerformance();
    std::cout << QuorCommon::DeviceEnvironment::GetSummary() << '\n';
}
