#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace GameModel {

/// The kind of thing that a dynamic button appears for.
enum class MistDynamicBtnType : std::int32_t { Unit = 2 };

struct MistDynamicBtnConfig {
    MistDynamicBtnType type{};

    /// Which things of that kind: for `Unit`, a unit type.
    std::int32_t subtype = 0;
};

class MistDynamicBtnSystem {
public:
    /// The game fills it from its config tables.
    static inline std::vector<MistDynamicBtnConfig> Configs;

    static std::optional<MistDynamicBtnConfig> GetConfig(MistDynamicBtnType type, std::int32_t subtype);
};

}  // namespace GameModel
