#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace GameModel {

/// The server's numbers for a unit's properties. Those that only the rest of the game reads have no name here.
enum class MistUnitPropertyType : std::int32_t {
    MuptMazeDoorRace = 126,
    MuptMazeDoorOpenState = 127,
};

/// A unit whose properties the server sets. One that was never set reads as 0 or false.
class NetPropertyHost {
public:
    /// A flag is 0 or 1.
    using Properties = std::map<MistUnitPropertyType, std::int32_t>;

    explicit NetPropertyHost(Properties properties) : _properties(std::move(properties)) {}
    virtual ~NetPropertyHost() = default;

    std::int32_t GetPropertyValueInt(MistUnitPropertyType type) const {
        const auto found = _properties.find(type);
        return found != _properties.end() ? found->second : 0;
    }
    bool GetPropertyValueBool(MistUnitPropertyType type) const { return GetPropertyValueInt(type) != 0; }

    void SetPropertyValue(MistUnitPropertyType type, std::int32_t value) { _properties[type] = value; }

private:
    Properties _properties;
};

}  // namespace GameModel
