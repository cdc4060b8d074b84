/*
 * Shows the symbol each frame while the watched end lies outside the realised run; an empty list
 * hides it.
 */
#include "QuorCommon/ListView/ListViewArrow.h"

#include "QuorCommon/Utils/EngineUtils.h"

namespace QuorCommon {

void ListViewArrow::Update() {
    if (Symbol && ListView) {
        EngineUtils::SetActiveEx(Symbol, !(IsDown ? ListView->IsAtLastIndex() : ListView->IsAtFirstIndex()));
    }
}

}  // namespace QuorCommon
