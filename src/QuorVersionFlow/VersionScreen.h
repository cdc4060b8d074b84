#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QuorVersionFlow/IVersionFlowView.h"
#include "QuorVersionFlow/VersionFlowTranslator.h"

namespace QuorCommon::Detail {

/// The game's view together with its translator: all that the flow knows of the player. A copy keeps both alive.
class VersionScreen {
public:
    using Arguments = std::vector<std::string>;

    /// A missing view raises an `InvalidOperationError`. Without a translator the built-in texts are used.
    VersionScreen(std::shared_ptr<IVersionFlowView> view, std::shared_ptr<IVersionFlowTranslator> translator);

    const std::shared_ptr<IVersionFlowView>& View() const { return _view; }
    const std::shared_ptr<IVersionFlowTranslator>& Translator() const { return _translator; }

    void ShowStatus(VersionFlowTextEnum text, const Arguments& arguments = {}) const;

    /// A dialog that can only be confirmed.
    Task<bool> Tell(VersionFlowTextEnum text, const Arguments& arguments) const;

    /// A dialog that can also be cancelled.
    Task<bool> Ask(VersionFlowTextEnum text, const Arguments& arguments) const;

private:
    std::shared_ptr<IVersionFlowView> _view;
    std::shared_ptr<IVersionFlowTranslator> _translator;
};

}  // namespace QuorCommon::Detail
