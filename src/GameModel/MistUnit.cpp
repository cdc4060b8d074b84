/*
 * Manages a unit's speech bubble and checks whether its type has a button. A positive word makes
 * the bubble, updates step it, and disposal drops it, after which another positive word makes a
 * new one.
 */
#include "GameModel/MistUnit.h"

#include <algorithm>
#include <utility>

#include "GameModel/MistDynamicBtnSystem.h"
#include "Host/System/Errors.h"

namespace GameModel {

MistUnit::MistUnit(MistUnitDescription description)
    : NetPropertyHost(std::move(description.Properties)), _unitType(description.UnitType) {}

MistUnit::~MistUnit() {
    DisposeAutoSayWord();
}

bool MistUnit::GetCanTriggerDynamicBtn() const {
    return MistDynamicBtnSystem::GetConfig(MistDynamicBtnType::Unit, _unitType).has_value();
}

void MistUnit::AutoSay(std::int32_t wordId) {
    if (wordId >= 1 && !_autoSayWord) {
        _autoSayWord = Host::Require(MistUnitAutoSayWord::Create, "MistUnitAutoSayWord.Create")();
    }
    // Called through a copy, here and below, since a bubble may have its unit dispose it.
    if (const auto bubble = _autoSayWord) {
        // Word -5 reaches an existing bubble as 0.
        bubble->Set(*this, std::max(wordId, 0));
    }
}

void MistUnit::UpdateAutoSayWord() {
    if (const auto bubble = _autoSayWord) {
        bubble->Update();
    }
}

void MistUnit::DisposeAutoSayWord() {
    // The member is emptied before the call, so a nested or repeated disposal finds null and does
    // nothing.
    if (const auto bubble = std::exchange(_autoSayWord, nullptr)) {
        bubble->Dispose();
    }
}

}  // namespace GameModel
