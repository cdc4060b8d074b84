#include "Host/Engine/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <thread>

#include "Host/Engine/Engine.h"
#include "Host/System/Digest.h"
#include "Host/System/Format.h"

namespace Host {

Device& Device::Current() {
    return EngineState<Device>();
}

Device::Device() {
    utsname system{};
    uname(&system);
    Model = Format("{0} {1}", system.sysname, system.machine);
    Name = system.nodename;
    UniqueIdentifier = Digest::Md5(AsBytes(Name));
    OperatingSystem = Format("{0} {1}", system.sysname, system.release);
    ProcessorType = system.machine;
    ProcessorCount = static_cast<int>(std::thread::hardware_concurrency());
    SystemMemorySize = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

}  // namespace Host
