/*
 * A small program that uses the library as a game would: it reads a record from JSON, waits in
 * engine time and formats the outcome. Its exit code tells whether the text came out as expected.
 */
#include <cstdlib>
#include <iostream>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Task.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Format.h"
#include "Host/System/Json.h"
#include "QuorCommon/Utils/StringUtils.h"

struct Level {
    float seconds = 0;
    std::int64_t bytes = 0;
    QUOR_RECORD(Level, (), seconds, bytes)
};

Host::Task<std::string> Play() {
    // The seconds are quoted on purpose: the reader must accept a number given as text.
    const auto level = Host::Json::Read<Level>(R"({"seconds":"1.5","bytes":1536})");
    co_await Host::WaitSeconds(level.seconds);
    co_return Host::Format("{0} seconds later: {1}", level.seconds, QuorCommon::StringUtils::ToSizeSuffix(level.bytes));
}

int main() {
    Host::Engine engine({.PersistentDataPath = "data", .DataPath = "game.apk"});
    const auto game = Play();
    // The wait needs frames to pass: at 1/60 s each, 1.5 seconds take about 90.
    while (!game.IsDone()) {
        engine.Frame(1.0f / 60);
    }
    std::cout << game.Result() << '\n';
    // 1536 bytes are 1.5 * 1024, hence "1.5 KB".
    return game.Result() == "1.5 seconds later: 1.5 KB" ? EXIT_SUCCESS : EXIT_FAILURE;
}
