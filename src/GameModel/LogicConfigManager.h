#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "ExcelModelBase/ConfigBase.h"

namespace GameModel {

/// The game's general settings, as far as this library reads them. There is one such record, so it has no key.
struct GameConfig : ExcelModelBase::ConfigBase {
    /// The reward for opening a maze door, by race from 1.
    std::vector<std::int32_t> mistmazeitems;

    ExcelModelBase::ConfigKey GetKey(std::string_view /*keyName*/) const override { return nullptr; }
};

/// The config records that the model reads. The game sets them once it has loaded its tables.
class LogicConfigManager {
public:
    static inline std::shared_ptr<const GameModel::GameConfig> GameConfig;
};

}  // namespace GameModel
