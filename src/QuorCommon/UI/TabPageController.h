#pragma once

#include <string_view>
#include <vector>

#include "Host/Engine/Component.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

class TabPageController;

/// The title of a tab. The game's title components implement it.
class ITabTitle {
public:
    virtual ~ITabTitle() = default;

    virtual void SetContainer(const Ref<TabPageController>& tabPageController) = 0;
    virtual Ref<SceneObject> TitleSceneObject() const = 0;

    /// May be none.
    virtual Ref<SceneObject> TitlePage() const = 0;
    virtual void SetDepth(int i) = 0;
    virtual void OnSelected(bool b) = 0;
};

/// Shows the page of the selected title, and draws that title highest with its neighbours stepping down.
class TabPageController : public Host::Component {
public:
    /// Goes to a page as it is selected, with its title as a `Ref<ITabTitle>`.
    static constexpr std::string_view SwitchTitleMessage = "OnSwitchTitle";

    /// The drawing depth of the selected title.
    int TopDepth = 0;

    /// When left empty, `Init` collects the titles in and under the object.
    std::vector<Ref<ITabTitle>> Titles;
    Ref<ITabTitle> SelectedTitle;

    /// `Init` makes it the page of the last title whose page is active.
    Ref<SceneObject> DefaultPage;
    QUOR_SETTINGS(Host::Component, TopDepth, Titles, DefaultPage)

    /// Runs once: when the component wakes, unless it was called before.
    void Init();

    /// Selects the first title whose page is `DefaultPage`, without the message.
    void ShowDefaultPage();

    /// When a title or a page selects yet another title meanwhile, that later choice holds.
    void SelectTitle(Ref<ITabTitle> title, bool sendMessage);

protected:
    void Awake() override { Init(); }

private:
    void UpdateTitles(const Ref<ITabTitle>& selected);

    bool _inited = false;
};

}  // namespace QuorCommon
