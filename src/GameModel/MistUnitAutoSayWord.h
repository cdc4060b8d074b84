#pragma once

#include <cstdint>
#include <memory>

#include "Host/System/Callback.h"

namespace GameModel {

class MistUnit;

/// A unit's speech bubble. What it shows, and for how long, is the game's.
class MistUnitAutoSayWord {
public:
    /// Makes an empty bubble. The game sets it before any unit speaks.
    static inline Host::Callback<std::shared_ptr<MistUnitAutoSayWord>()> Create;

    virtual ~MistUnitAutoSayWord() = default;

    /// Word 0 clears the bubble. The unit stays valid until `Dispose`.
    virtual void Set(MistUnit& unit, std::int32_t wordId) = 0;

    /// Advances by one step.
    virtual void Update() = 0;
    virtual void Dispose() noexcept = 0;
};

}  // namespace GameModel
