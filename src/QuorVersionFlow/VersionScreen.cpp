/*
 * Passes each status line and dialog text through the translator and hands the result to the view.
 */
#include "QuorVersionFlow/VersionScreen.h"

#include <utility>

#include "Host/System/Errors.h"

namespace QuorCommon::Detail {

// Afterwards neither pointer is null, which is why the methods use both unchecked.
VersionScreen::VersionScreen(std::shared_ptr<IVersionFlowView> view, std::shared_ptr<IVersionFlowTranslator> translator)
    : _view(std::move(Host::Require(view, "view"))),
      _translator(translator ? std::move(translator) : std::make_shared<VersionFlowDefaultTranslator>()) {}

void VersionScreen::ShowStatus(VersionFlowTextEnum text, const Arguments& arguments) const {
    _view->SetTextInfo(_translator->Translate(text, arguments));
}

Task<bool> VersionScreen::Tell(VersionFlowTextEnum text, const Arguments& arguments) const {
    // The view's own task is returned, so the caller decides whether to await the player's answer.
    return _view->OnShowDialog(_translator->Translate(text, arguments), false);
}

Task<bool> VersionScreen::Ask(VersionFlowTextEnum text, const Arguments& arguments) const {
    return _view->OnShowDialog(_translator->Translate(text, arguments), true);
}

}  // namespace QuorCommon::Detail
