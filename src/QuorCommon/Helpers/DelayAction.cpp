/*
 * Adds up frame time and, past the limit, hides or destroys the owner; switching the owner off and
 * on restarts the count through `OnEnable`.
 */
#include "QuorCommon/Helpers/DelayAction.h"

#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Time.h"

namespace QuorCommon {

void DelayAction::Reset() {
    Owner()->SetActive(false);
    Owner()->SetActive(true);
}

void DelayAction::Update() {
    CurrentTime += Host::Time::DeltaTime();
    // Strictly more, so with `Time` at 0 the first frame of non-zero length acts.
    if (Time < CurrentTime) {
        if (ActionEnum == DelayActionEnum::Destroy) {
            Host::Destroy(Owner());
        } else if (ActionEnum == DelayActionEnum::Hide) {
            Owner()->SetActive(false);
        }
    }
}

}  // namespace QuorCommon
