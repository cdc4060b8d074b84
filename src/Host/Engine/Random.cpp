#include "Host/Engine/Random.h"

#include <random>

#include "Host/Engine/Engine.h"

namespace Host {
namespace {

struct Source {
    std::mt19937 Generator{std::random_device()()};
};

}  // namespace

float Random::Value() {
    constexpr int Steps = 1 << 24;
    return static_cast<float>(Range(0, Steps + 1)) / Steps;
}

int Random::Range(int min, int max) {
    return min < max ? std::uniform_int_distribution(min, max - 1)(EngineState<Source>().Generator) : min;
}

}  // namespace Host
