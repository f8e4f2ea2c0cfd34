#pragma once

#include "game/ui/ui_base.h"

#include <map>

namespace velmora {

class CatTowerTreeScroll;
class UICatTowerGroup5Info;

/// The tower as a cat tree that scrolls, from the first floor up to a little above the player's.
class ui_win_tower_main : public ui_base {
public:
    static constexpr int kFloorsPerRow = 4;

    UI_CONTROLS(code_obj_scrollview_base);
    UI_BUTTONS(code_btn_close);

    Handle<CatTowerTreeScroll> catTowerTreeScroll;

    static int MaxTower();
    /// The floors up to the end of the row above the player's.
    static int MaxShowStage();

    void Init(const UIWindowInfo& info) override;
    void Show(bool on) override;
    /// Fills an object of the list with a row's floors; row 0 is the highest.
    void OnRefreshObject(ObjectHandle rowObject, int group);

private:
    /// By the id of the row's object.
    std::map<uint64_t, std::shared_ptr<UICatTowerGroup5Info>> uiPool_;
};

} // namespace velmora
