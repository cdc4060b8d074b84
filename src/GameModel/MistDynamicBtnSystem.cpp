/*
 * Finds a button's config by scanning the shared list; of duplicates the first wins, and the
 * caller gets a copy.
 */
#include "GameModel/MistDynamicBtnSystem.h"

namespace GameModel {

std::optional<MistDynamicBtnConfig> MistDynamicBtnSystem::GetConfig(MistDynamicBtnType type, std::int32_t subtype) {
    for (const MistDynamicBtnConfig& config : Configs) {
        if (config.type == type && config.subtype == subtype) {
            return config;
        }
    }
    return std::nullopt;
}

}  // namespace GameModel
