#pragma once

#include "game/utility/Prelude.h"

namespace engine {
class Button;
}

namespace velmora {

/// One tab of a window. The objects and actions are optional.
struct TabData {
    std::string name;
    /// Below 0 asks for the next free position.
    int index = -1;
    Handle<Button> button;
    /// The marker shown while the tab is selected.
    ObjectHandle activeObject;
    /// The tab's content.
    ObjectHandle group;
    Action onActivateTabGroup;
    Action onInActivateTabGroup;

    std::string ToString() const;
};

/// Switches the markers and the content of a window's tabs, and runs their actions. The window wires the buttons.
class TabSelector {
public:
    std::vector<std::shared_ptr<TabData>> tabs;
    std::shared_ptr<TabData> CurrentTab;

    /// A name or an index that is taken is logged and refused.
    void AddTab(TabData tab);
    /// Numbers the remaining tabs anew.
    void RemoveTab(std::string_view name);
    void RemoveTab(const TabData& tab) { RemoveTab(tab.name); }
    bool HaveTab(std::string_view name) const { return Find(name) != nullptr; }
    bool IsSelected(std::string_view name) const { return CurrentTab && CurrentTab->name == name; }
    void Clear() { tabs.clear(); }

    /// Shows or hides every marker, and hides all content.
    void SelectAllTabs(bool showMarkers) const;
    /// Does nothing for the current tab.
    void SelectTab(std::string_view name);
    /// Enters even the current tab again, and changes CurrentTab only after the tab's action has run.
    void SelectTab(int index);

private:
    std::shared_ptr<TabData> Find(std::string_view name) const;
    void SwitchTo(const TabData& tab) const;
};

} // namespace velmora
