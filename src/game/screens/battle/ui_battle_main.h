#pragma once

#include "game/battle/BattleFwd.h"
#include "game/ui/ui_base.h"

namespace velmora {

class UIBattleSkillTemplate;
class UIBattleTopBreak;

/// The HUD of a stage: the clock, the waves, the gold, the level or the boss, an icon for each hero, the joystick, and
/// the pause and speed buttons. It reads the battle every frame, and the battle tells it of anything rarer.
class ui_battle_main : public ui_base {
public:
    UI_CONTROLS(code_text_stagename, code_obj_wave, code_text_wave, code_text_time, code_obj_skill_icon_template,
                code_obj_virtual_joystick, code_text_earn_gold, code_text_earn_exp, code_obj_battle_top_break);
    UI_BUTTONS(code_btn_x2, code_btn_pause);

    std::shared_ptr<UIBattleTopBreak> topBreak;
    std::shared_ptr<Battle> battle;
    std::vector<std::shared_ptr<UIBattleSkillTemplate>> battleSkillIcons;
    bool isInCountdown = false;

    void Init(const UIWindowInfo& info) override;
    void OnUpdate() override;
    void OnClosed() override;

    void SetBattle(Battle& shown);
    void OnLevelAndExpChange(int level, float exp) const;
    void OnEarnResourceChange() const;
    void OnWaveChange() const;
    void RefreshUnitIcons();
    Unit* Boss() const;
    void SetBoss(Unit* boss) const;
    void OnBossHpChange() const;

private:
    void UpdateTimeLeft();
    /// Tells the battle camera which rows of the screen the boss's panel and the heroes' icons leave clear.
    void ShowClearRows();
    void SetCountdown(bool isOn);
    void RefreshSpeedMark() const;

    Vec2i laidOutFor_{};
};

} // namespace velmora
