/*
 * Mirrors one hero's state onto its panel by polling. While the hero lives, each Update refreshes
 * the gauges, but the awake marks and level texts change only when they differ from the values
 * cached here. Death runs SetDead once, guarded by `dead`, and the first Update that finds the
 * unit alive again undoes it, whatever brought the hero back.
 */
#include "game/screens/battle/UIBattleSkillTemplate.h"

#include "game/battle/Battle.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitStatus.h"
#include "game/data/BattleConfigData.h"
#include "game/data/UnitTables.h"
#include "game/screens/battle/BattleWindows.h"
#include "game/screens/battle/ui_revival_popup.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIManager.h"
#include "game/utility/Format.h"

namespace velmora {

UIBattleSkillTemplate::UIBattleSkillTemplate(ObjectHandle object, Handle<ui_battle_main> window, UnitPtr hero)
    : UIPanel(object, window), unit(std::move(hero)) {
    const std::string& heroId = unit->unitData->strId;
    code_img_unit->sprite = Portrait(heroId);
    code_img_unitAbility_icon->sprite = ResourceManager::GetSpriteFromIconFolder("skill/skill_" + heroId);
    code_img_skill_die->sprite = code_img_unitAbility_icon->sprite;
    // Matches the initial `lastAwakeState_`, so that a hero who is already awake is seen as a
    // change by the first Update.
    OnAwake(false);
    RefreshLevel();
}

void UIBattleSkillTemplate::Update() {
    if (unit->IsAlive())
        UpdateLiving();
    else if (!dead)
        SetDead();
}

void UIBattleSkillTemplate::UpdateLiving() {
    if (dead)
        Resurrection();

    // The gauge shows the share of the cooldown still to go, so it empties as the ultimate gets
    // ready: 3 seconds left of 12 fill 0.25.
    if (const SkillPtr& ultimate = unit->ultimateSkill)
        code_img_unitAbility_gauge->fillAmount =
            InverseLerp(0, ultimate->CooldownTimeLength(), ultimate->cooldown->leftCooldownTime);
    float shield = 0;
    unit->unitStatus->CalcHpAndShieldPercentForUI(code_img_hp_gauge->fillAmount, shield);

    if (std::exchange(lastAwakeState_, unit->isAwake) != unit->isAwake)
        OnAwake(unit->isAwake);
    RefreshLevel();
}

void UIBattleSkillTemplate::RefreshLevel() {
    const int level = unit->GetAbilityLevel();
    // The cache starts at -1, so the call from the constructor writes the texts for any level from
    // 0 up.
    if (std::exchange(lastSkillLevel_, level) == level)
        return;
    const std::string text =
        level < BattleConfigData::Instance().maxAbilityLevel ? Format("Lv. {0}", level) : "Lv. Max";
    code_text_skill_level->text = code_text_skill_level_awake->text = code_text_skill_level_die->text = text;
}

void UIBattleSkillTemplate::SetDead() {
    dead = true;
    ShowDeathMarks(true);
    // UpdateLiving does not run for a dead hero, so without this the bar would keep its last
    // value.
    code_img_hp_gauge->fillAmount = 0;
    // What is still in flight can fell a hero after the end is decided, when nobody comes back any more.
    const Battle& battle = *parent->battle;
    // The comparison relies on the order of the end states: those before `win` count as undecided.
    if (battle.freeResurrectionCount > 0 && battle.battleStateManager->battleEndState < BattleEndState::win) {
        code_btn_resurrection->Owner().SetActive(true);
        UIManager::Open<ui_revival_popup>()->SetUnit(*unit);
    }
}

void UIBattleSkillTemplate::Resurrection() {
    dead = false;
    ShowDeathMarks(false);
    code_btn_resurrection->Owner().SetActive(false);
}

void UIBattleSkillTemplate::ShowDeathMarks(bool isShown) const {
    for (const ObjectHandle& mark :
         {code_img_skill_die->Object(), code_text_skill_level_die->Object(), code_obj_unit_die})
        mark->SetActive(isShown);
}

void UIBattleSkillTemplate::OnAwake(bool isAwake) const {
    code_obj_awake->SetActive(isAwake);
    code_text_skill_level->Owner().SetActive(!isAwake);
    code_text_skill_level_awake->Owner().SetActive(isAwake);
}

void UIBattleSkillTemplate::OnClick_code_btn_resurrection() {
    // The marks and the button are not touched here; they go in Resurrection, once Update sees the
    // hero alive.
    if (!parent->battle->destroyed)
        parent->battle->UseFreeResurrection(*unit);
}

} // namespace velmora
