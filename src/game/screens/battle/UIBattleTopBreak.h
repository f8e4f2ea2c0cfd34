#pragma once

#include "game/screens/battle/DrainingBar.h"
#include "game/screens/battle/ui_battle_main.h"
#include "game/ui/UIPanel.h"

namespace velmora {

/// The bar at the top of the HUD: the health of the boss in combat, or else the battle's level. A level-up starts
/// here, when the experience bar has visibly filled, so it also waits for a boss fight to end.
class UIBattleTopBreak : public UIPanel<ui_battle_main> {
public:
    /// Whole bars a second.
    static constexpr float fillSpeed = 2;
    static constexpr float emptySpeed = 2;

    UI_CONTROLS(code_obj_battle_boss, code_icon_battle_boss, code_text_battle_boss_name, code_img_boss_hp_bar,
                code_img_boss_hp_bar_delta, code_text_boss_hp, code_obj_battle_normal, code_text_level);

    UIBattleTopBreak(ObjectHandle object, Handle<ui_battle_main> window);

    void Update();
    Unit* Boss() const { return boss_.Get(); }
    void SetBoss(Unit* boss);
    void OnBossHpChange();
    void OnLevelAndExpChange(int level, float exp);

private:
    void ExpSilderUpdate();

    Handle<Unit> boss_;
    DrainingBar bossDrain_{code_img_boss_hp_bar_delta};
    Handle<Slider> expSlider_;
    float targetValue_ = 0;
    /// The bar is running back to nothing after a level-up.
    bool isEmptying_ = false;
};

} // namespace velmora
