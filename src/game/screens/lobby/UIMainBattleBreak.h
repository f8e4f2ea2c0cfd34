#pragma once

#include "game/screens/lobby/ui_main.h"
#include "game/ui/UIPanel.h"

namespace velmora {

/// The lobby's battle tab: the next floor of the tower with its start button, and the ways to the clear rewards, the
/// dungeons and the patrol, which open up as the player climbs. While it shows, the team fights on behind it.
class UIMainBattleBreak : public UIPanel<ui_main> {
public:
    UI_CONTROLS(code_text_stagename, code_text_wave, code_obj_boss_icon, code_obj_red_dot_stagereward,
                code_obj_red_dot_patrol, code_obj_admin);
    UI_BUTTONS(code_upbtn_battle, code_btn_stagereward, code_btn_dungeon, code_btn_patrol, code_btn_admin_victory,
               code_btn_admin_defeat, code_btn_admin_previous);

    /// Takes the place of the start button's next press.
    Action onClick;

    UIMainBattleBreak(ObjectHandle object, Handle<ui_main> window);

    void OnActive();
    void OnInActive();
    void Refresh();
    void SetOnClickBattleBtn(Action action) { onClick = std::move(action); }

private:
    void RefreshStartButton() const;
    void RefreshSideButtons() const;
    void ShowResultWithoutFight(bool isWin);

    /// The lobby's battle has been asked for, and its scene is still loading.
    bool isMakingBattle_ = false;
};

} // namespace velmora
