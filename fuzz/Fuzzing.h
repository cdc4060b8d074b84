#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"
#include "Host/System/Bytes.h"
#include "Host/System/Errors.h"
#include "StandIns/TemporaryFolder.h"

/// What each fuzzer defines. The framework's own errors are a fair answer to bad input; any other exception, and
/// any report of a sanitizer, is a finding.
void Fuzz(std::string_view input);

/// A promise that must hold for every input.
inline void Expect(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", promise);
        std::abort();
    }
}

/// The facts of an installation in a folder that lasts for the whole run, for fuzzers that need an engine.
inline Host::EngineOptions FuzzingOptions() {
    static const StandIns::TemporaryFolder folder;
    return {.PersistentDataPath = folder / "data", .DataPath = folder / "base.apk"};
}

// NOLINTNEXTLINE(misc-definitions-in-headers): a fuzzer is one source file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Host::Log::SetPrinting(false);
    try {
        Fuzz(Host::AsChars({data, size}));
    } catch (const Host::Error&) {
    }
    return 0;
}
