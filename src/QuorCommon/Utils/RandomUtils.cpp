/*
 * Draws integers and capital letters from a generator that each call seeds for itself, so calls
 * share no state.
 */
#include "QuorCommon/Utils/RandomUtils.h"

#include <random>

#include "Host/System/DateTime.h"
#include "Host/System/Format.h"

namespace QuorCommon {
namespace {

std::mt19937 GeneratorFromClock() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto now = std::chrono::floor<Ticks>(Host::WallClock::Now().time_since_epoch());
    // The seed is the low 32 bits of the time in 100 ns ticks, so calls within one tick start
    // alike.
    return std::mt19937(static_cast<std::uint32_t>(now.count()));
}

}  // namespace

int RandomUtils::RandomInt(int min, int max) {
    if (min > max) {
        throw Host::RangeError(Host::Format("min {0} is greater than max {1}", min, max));
    }
    auto generator = GeneratorFromClock();
    // The distribution includes both its ends, hence `max - 1`. Equal bounds must skip it, as its
    // upper end would lie below the lower.
    return min == max ? min : std::uniform_int_distribution(min, max - 1)(generator);
}

std::string RandomUtils::RandomStr(int size) {
    auto generator = GeneratorFromClock();
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::string text;
    for (int i = 0; i < size; ++i) {
        text += static_cast<char>(letter(generator));
    }
    return text;
}

}  // namespace QuorCommon
