/*
 * Copies the flag into the image once; rules switched off later do not hide it.
 */
#include "QuorPlatform/Core/AntiAddictLogo.h"

#include "Host/Engine/Canvas/Graphic.h"
#include "Host/Engine/SceneObject.h"
#include "QuorPlatform/Core/AntiAddictController.h"

namespace QuorCommon {

void AntiAddictLogo::Awake() {
    Owner()->GetComponent<Host::Image>()->SetEnabled(QuorPlatform::AntiAddictController::Enabled);
}

}  // namespace QuorCommon
