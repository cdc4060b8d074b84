#pragma once

#include <cstdint>

namespace QuorCommon {

/// Sequence stamps in the cycle 1, 2, ..., max, 0, 1, ...
class StampGenerator {
public:
    explicit StampGenerator(std::uint8_t max = 255) : _max(max) {}

    std::uint8_t GetStamp() { return _index < _max ? ++_index : (_index = 0); }

private:
    std::uint8_t _index = 0;
    std::uint8_t _max;
};

}  // namespace QuorCommon
