/*
 * Keeps a window's tabs in a list and moves the selection between them. Both SelectTab overloads
 * find the tab, let SwitchTo change what is visible, and then run the new tab's action. An unknown
 * name or index fails before anything is hidden.
 */
#include "game/ui/widgets/TabSelector.h"

#include "game/utility/Actions.h"

namespace velmora {
namespace {

void ShowTab(const TabData& tab, bool marker, bool group) {
    if (tab.activeObject)
        tab.activeObject->SetActive(marker);
    if (tab.group)
        tab.group->SetActive(group);
}

} // namespace

std::string TabData::ToString() const {
    return fmt::format("TabData name: {}, index: {}", name, index);
}

void TabSelector::AddTab(TabData tab) {
    if (HaveTab(tab.name) || std::ranges::count(tabs, tab.index, &TabData::index) > 0) {
        Log::Error("{} already exist!", tab.ToString());
        return;
    }
    // The third tab added without an index gets 2.
    if (tab.index < 0)
        tab.index = static_cast<int>(tabs.size());
    tabs.push_back(std::make_shared<TabData>(std::move(tab)));
}

void TabSelector::RemoveTab(std::string_view name) {
    const auto tab = Find(name);
    if (!tab) {
        Log::Error("tabData not found!: {}", name);
        return;
    }
    std::erase(tabs, tab);
    // Positions close up after a removal: without the first of 0, 1, 2, the others become 0 and 1.
    // An index remembered from before may then mean another tab.
    for (int index = 0; const auto& remaining : tabs)
        remaining->index = index++;
}

void TabSelector::SelectAllTabs(bool showMarkers) const {
    for (const auto& tab : tabs)
        ShowTab(*tab, showMarkers, false);
}

void TabSelector::SelectTab(std::string_view name) {
    const auto tab = Find(name);
    if (!tab)
        Fail("There is no tab \"{}\"", name);
    if (tab == CurrentTab)
        return;
    SwitchTo(*tab);
    // Set before the action runs, so the action already sees its own tab as the current one.
    CurrentTab = tab;
    RunIfSet(tab->onActivateTabGroup);
}

void TabSelector::SelectTab(int index) {
    const auto found = std::ranges::find(tabs, index, &TabData::index);
    if (found == tabs.end())
        Fail("There is no tab {}", index);
    // A copy of the pointer, which keeps the tab alive even if its action removes it from the
    // list.
    const auto tab = *found;
    SwitchTo(*tab);
    RunIfSet(tab->onActivateTabGroup);
    CurrentTab = tab;
}

std::shared_ptr<TabData> TabSelector::Find(std::string_view name) const {
    const auto found = std::ranges::find(tabs, name, &TabData::name);
    return found != tabs.end() ? *found : nullptr;
}

void TabSelector::SwitchTo(const TabData& tab) const {
    SelectAllTabs(false);
    // CurrentTab is still the old tab here. Its leaving action runs once all content is hidden and
    // before the new tab appears.
    if (CurrentTab)
        RunIfSet(CurrentTab->onInActivateTabGroup);
    ShowTab(tab, true, true);
}

} // namespace velmora
