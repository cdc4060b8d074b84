/*
 * Keeps one tab selected, with its page active and the previous page inactive. Init ties the
 * titles to this controller, settles the default page and selects its title; later changes go
 * through SelectTitle. Titles and pages run game code that may call SelectTitle again, so the new
 * selection is stored before any of them is told.
 */
#include "QuorCommon/UI/TabPageController.h"

#include <algorithm>
#include <cstdlib>

#include "Host/Engine/SceneObject.h"
#include "Host/System/Numbers.h"
#include "QuorCommon/Utils/EngineUtils.h"

namespace QuorCommon {
namespace {

Ref<SceneObject> PageOf(const Ref<ITabTitle>& title) {
    return title ? title->TitlePage() : nullptr;
}

}  // namespace

void TabPageController::Init() {
    if (std::exchange(_inited, true)) {
        return;
    }
    if (Titles.empty()) {
        Titles = Owner()->GetComponentsInChildren<ITabTitle>(true);
    }
    // Walking a copy keeps the loop valid if SetContainer changes Titles.
    for (const auto& title : std::vector(Titles)) {
        if (title) {
            title->SetContainer(this);
        }
        if (const auto page = PageOf(title); page && page->ActiveSelf()) {
            DefaultPage = page;
        }
    }
    ShowDefaultPage();
}

void TabPageController::ShowDefaultPage() {
    for (const auto& title : std::vector(Titles)) {
        if (title && title->TitlePage().Get() == DefaultPage.Get()) {
            SelectTitle(title, false);
            return;
        }
    }
}

void TabPageController::SelectTitle(Ref<ITabTitle> title, bool sendMessage) {
    if (title == SelectedTitle) {
        return;
    }
    const Ref<SceneObject> page = title->TitlePage();
    const Ref<SceneObject> oldPage = PageOf(std::exchange(SelectedTitle, title));
    // Two titles may share a page, which then stays active instead of being switched off and on.
    if (oldPage && oldPage != page) {
        EngineUtils::SetActiveEx(oldPage, false);
    }
    UpdateTitles(title);

    // Each step runs the game's callbacks.
    const auto isStillWanted = [&] { return page && SelectedTitle == title; };
    if (isStillWanted()) {
        EngineUtils::SetActiveEx(page, true);
    }
    if (isStillWanted() && sendMessage) {
        page->SendMessage(SwitchTitleMessage, title);
    }
}

void TabPageController::UpdateTitles(const Ref<ITabTitle>& selected) {
    const auto titles = Titles;
    const auto found = std::ranges::find(titles, selected);
    const std::ptrdiff_t top = found != titles.end() ? found - titles.begin() : -1;
    for (std::ptrdiff_t i = 0; i < std::ssize(titles); ++i) {
        // Asked before each call, because SetDepth or OnSelected may select another title, whose
        // own pass has then already updated them all.
        const auto isDue = [&] { return titles[i] && SelectedTitle == selected; };
        if (isDue()) {
            // Depth falls by one for each place away from the selected title: with TopDepth 10 and
            // the third of five selected, the depths are 8, 9, 10, 9, 8.
            titles[i]->SetDepth(Host::Truncate<int>(static_cast<double>(TopDepth - std::abs(top - i))));
        }
        if (isDue()) {
            titles[i]->OnSelected(titles[i] == selected);
        }
    }
}

}  // namespace QuorCommon
