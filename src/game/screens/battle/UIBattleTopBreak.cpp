/*
 * Switches the top of the battle HUD between a boss's health and the experience bar. With a living
 * boss, Update refreshes the health and its drain; otherwise it clears the boss and moves the
 * slider towards the target that OnLevelAndExpChange last set. A full slider asks the battle for a
 * level-up, and if the answer is yes, it empties before it fills again.
 */
#include "game/screens/battle/UIBattleTopBreak.h"

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/battle/Battle.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitStatus.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/screens/battle/BattleWindows.h"
#include "game/services/Numbers.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/widgets/icon_base.h"

namespace velmora {
namespace {

constexpr float kBarTolerance = 0.001f;

} // namespace

UIBattleTopBreak::UIBattleTopBreak(ObjectHandle object, Handle<ui_battle_main> window)
    : UIPanel(object, window), expSlider_(code_obj_battle_normal->GetComponent<Slider>()) {
    SetBoss(nullptr);
}

void UIBattleTopBreak::Update() {
    if (!boss_ || boss_->unitState == UnitState::dead) {
        // Clearing `boss_` also turns OnBossHpChange into a no-op until another boss is set.
        SetBoss(nullptr);
        ExpSilderUpdate();
        return;
    }
    const UnitStatus& status = *boss_->unitStatus;
    code_img_boss_hp_bar->fillAmount = status.hpPercent();
    code_text_boss_hp->text = Numbers::FormatOnlyComma(status.hp) + "/" + Numbers::FormatOnlyComma(status.maxHp);
    bossDrain_.Update(status.hpPercent(), VelmoraManager::Instance->deltaTime);
}

void UIBattleTopBreak::SetBoss(Unit* boss) {
    boss_ = boss;
    code_obj_battle_boss->SetActive(boss != nullptr);
    code_obj_battle_normal->SetActive(boss == nullptr);
    if (!boss)
        return;

    const UnitStatus& status = *boss->unitStatus;
    const auto icon = std::make_shared<IconShowInfo>();
    icon->iconSprite = Portrait(boss->unitData->iconPath);
    code_icon_battle_boss->SetIconShowInfo(icon);
    code_text_battle_boss_name->text = Format("Lv.{0} {1}", status.level, Locale::Get("enemy." + status.unitStrId));
    // Shown full only until the next Update, which writes the real share.
    code_img_boss_hp_bar->fillAmount = 1;
    code_text_boss_hp->text = Numbers::FormatOnlyComma(status.maxHp);
}

void UIBattleTopBreak::OnBossHpChange() {
    if (boss_)
        bossDrain_.OnHpChange(boss_->unitStatus->hpPercent());
}

void UIBattleTopBreak::OnLevelAndExpChange(int level, float exp) {
    code_text_level->text = Locale::Get("ui.battle.level", level);
    // The target is a share of what this level needs: 30 of 120 experience gives 0.25.
    targetValue_ = exp / DM::Instance->levelUpExpData.GetLevelUpExp(level);
}

void UIBattleTopBreak::ExpSilderUpdate() {
    // The time scale only drops to 0 in the frame after a pause.
    if (parent->battle->IsPause())
        return;
    Slider& bar = *expSlider_;
    if (isEmptying_) {
        const float value = MoveTowards(bar.Value(), 0, emptySpeed * Time::Delta());
        // Anything under the tolerance counts as empty and is set to exactly 0; filling starts
        // again on the next call, towards whatever the target is by then.
        isEmptying_ = value >= kBarTolerance;
        bar.SetValue(isEmptying_ ? value : 0);
        return;
    }
    bar.SetValue(MoveTowards(bar.Value(), targetValue_, fillSpeed * Time::Delta()));
    // The level-up is asked for only once the bar looks full, so it waits for the fill to finish.
    // While the target stays full and the answer is no, each call asks again.
    if (bar.Value() >= 1 - kBarTolerance) {
        bar.SetValue(targetValue_);
        isEmptying_ = parent->battle->CheckLevelUp();
    }
}

} // namespace velmora
