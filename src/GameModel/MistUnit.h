#pragma once

#include <cstdint>
#include <memory>

#include "GameModel/MistUnitAutoSayWord.h"
#include "GameModel/NetPropertyHost.h"

namespace GameModel {

/// What the server says of a unit when it appears.
struct MistUnitDescription {
    std::int32_t UnitType = 0;
    NetPropertyHost::Properties Properties;
};

/// A networked unit of a mist scene.
class MistUnit : public NetPropertyHost {
public:
    explicit MistUnit(MistUnitDescription description);
    MistUnit(const MistUnit&) = delete;
    MistUnit& operator=(const MistUnit&) = delete;

    /// Disposes the speech bubble, which must not go on without its unit.
    ~MistUnit() override;

    std::int32_t UnitType() const { return _unitType; }

    bool CanLocalPlayerSee() const { return _canLocalPlayerSee; }
    void SetCanLocalPlayerSee(bool value) { _canLocalPlayerSee = value; }
    virtual bool CanLocalPlayerSeeHud() const { return CanLocalPlayerSee(); }

    virtual bool IsShowDynamicBtn() const { return _isShowDynamicBtn; }
    void SetIsShowDynamicBtn(bool value) { _isShowDynamicBtn = value; }

    /// Whether a dynamic button is configured for this unit's type.
    bool GetCanTriggerDynamicBtn() const;

    /// Shows the word in the speech bubble, which is made on first need. An id below 1 clears the bubble, if any.
    void AutoSay(std::int32_t wordId);
    void UpdateAutoSayWord();
    void DisposeAutoSayWord();

private:
    std::int32_t _unitType;
    bool _canLocalPlayerSee = false;
    bool _isShowDynamicBtn = false;
    std::shared_ptr<MistUnitAutoSayWord> _autoSayWord;
};

}  // namespace GameModel
