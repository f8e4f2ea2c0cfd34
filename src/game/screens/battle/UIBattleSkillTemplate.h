#pragma once

#include "game/screens/battle/ui_battle_main.h"
#include "game/ui/UIPanel.h"

namespace velmora {

/// One hero on the HUD: health, the ultimate's cooldown and the level that cards have given. When the hero falls, it
/// offers the battle's free revival.
class UIBattleSkillTemplate : public UIPanel<ui_battle_main> {
public:
    UI_CONTROLS(code_img_unit, code_img_unitAbility_icon, code_img_unitAbility_gauge, code_obj_awake,
                code_text_skill_level, code_text_skill_level_awake, code_img_skill_die, code_text_skill_level_die,
                code_obj_unit_die, code_img_hp_gauge);
    UI_BUTTONS(code_btn_resurrection);

    const UnitPtr unit;
    bool dead = false;

    UIBattleSkillTemplate(ObjectHandle object, Handle<ui_battle_main> window, UnitPtr hero);

    void Update();

private:
    void UpdateLiving();
    void RefreshLevel();
    void SetDead();
    void Resurrection();
    void ShowDeathMarks(bool isShown) const;
    void OnAwake(bool isAwake) const;

    int lastSkillLevel_ = -1;
    bool lastAwakeState_ = false;
};

} // namespace velmora
