/*
 * Gives a card its face and runs the stored action when the card is touched. The public setters
 * all come down to SetFace, which keeps the action, turns on one of three layouts and writes the
 * texts; abilities, gold and the cancel card also set the rarity frame. Gold and cancel borrow the
 * layout of the shared abilities. The constructor hides the optional parts and no setter hides
 * them again, so a card should get one face in its life.
 */
#include "game/screens/battle/UISelectCardTemplate.h"

#include "game/battle/unit/Unit.h"
#include "game/data/AbilityTables.h"
#include "game/data/Locale.h"
#include "game/data/UnitTables.h"
#include "game/record/Packet_Unit.h"
#include "game/screens/battle/BattleWindows.h"
#include "game/services/ResourceManager.h"
#include "game/utility/Actions.h"
#include "game/utility/SceneUtility.h"

namespace velmora {

UISelectCardTemplate::UISelectCardTemplate(ObjectHandle object, Handle<ui_select_card> window)
    : UIPanel(object, window) {
    code_text_skill_level->Owner().SetActive(false);
    code_text_skill_level_awake->Owner().SetActive(false);
    // The pattern from which SetCommonCard copies a portrait for each ally. It is hidden itself,
    // so a card that affects no ally shows none.
    code_obj_share_unit->SetActive(false);
}

void UISelectCardTemplate::SetUnitCard(std::shared_ptr<Packet_Unit> hero, Action action) {
    // The parameter is empty after the move, so the rest reads the record through the member,
    // which also keeps heroId valid.
    unitPacket = std::move(hero);
    const std::string& heroId = unitPacket->strId;
    SetFace(code_obj_hero, Locale::Get("unit." + heroId), Locale::Get("unit.desc.short." + heroId), std::move(action));
    code_img_icon->sprite = Portrait(heroId);
    code_img_back->sprite =
        ResourceManager::GetSpriteFromIconFolder(Format("ui/item_bg_{0}", Require(unitPacket->Data()).grade));
}

void UISelectCardTemplate::SetUnitAbilityCard(const AbilityData& ability, Action action) {
    SetAbilityFace(code_obj_ch_skill, ability, std::move(action));
    code_img_unitAbility_icon->sprite = ResourceManager::GetSpriteFromIconFolder(ability.iconKey);
    code_img_unit->sprite = Portrait(ability.targetValue);
    // For a hero's ability, targetValue is the hero's id. If that hero is not among the allies,
    // both level labels stay hidden.
    if (const Unit* hero = parent->FindAlly(ability.targetValue)) {
        const Handle<Text> level = hero->isAwake ? code_text_skill_level_awake : code_text_skill_level;
        level->text = Format("Lv. {0}", hero->GetAbilityLevel());
        level->Owner().SetActive(true);
    }
}

void UISelectCardTemplate::SetCommonCard(const AbilityData& ability, const std::vector<UnitPtr>& affectedAllies,
                                         Action action) {
    SetAbilityFace(code_obj_share_skill, ability, std::move(action));
    code_img_commonAbility_icon->sprite = ResourceManager::GetSpriteFromIconFolder(ability.iconKey);
    for (const UnitPtr& ally : affectedAllies) {
        // The pattern is painted before it is copied, so that the copy carries this ally's
        // portrait and not the one before.
        code_img_share_unit->sprite = Portrait(ally->unitData->strId);
        VLUtility::CopyBeside(code_obj_share_unit);
    }
}

void UISelectCardTemplate::SetGoldCard(Action action, float amount) {
    SetPlainFace("gold", amount, std::move(action));
}

void UISelectCardTemplate::SetCancelCard(Action action) {
    SetPlainFace("noCard", 0, std::move(action));
}

void UISelectCardTemplate::SetFace(ObjectHandle layout, std::string title, std::string description, Action action) {
    onClick = std::move(action);
    // The layout must be one of these three, or the card is left with none.
    for (const ObjectHandle& each : {code_obj_hero, code_obj_ch_skill, code_obj_share_skill})
        each->SetActive(each == layout);
    code_text_title->text = std::move(title);
    code_text_explain_arrange->text = std::move(description);
}

void UISelectCardTemplate::SetAbilityFace(ObjectHandle layout, const AbilityData& ability, Action action) {
    abilityData = &ability;
    SetFace(layout, Locale::Get(ability.title), ability.GetAbilityDesc(), std::move(action));
    ShowRarity(ability.rareType);
}

void UISelectCardTemplate::SetPlainFace(const std::string& name, float amount, Action action) {
    // The name serves texts and icon alike: "gold" reads ui.selectCard.gold.title and
    // ui.selectCard.gold.desc, and loads skill/gold.
    const std::string key = "ui.selectCard." + name;
    SetFace(code_obj_share_skill, Locale::Get(key + ".title"), Locale::Get(key + ".desc", amount), std::move(action));
    ShowRarity(BattlePickUpRareType::common);
    code_img_commonAbility_icon->sprite = ResourceManager::GetSpriteFromIconFolder("skill/" + name);
}

void UISelectCardTemplate::ShowRarity(BattlePickUpRareType rarity) const {
    code_obj_grade_common->SetActive(rarity == BattlePickUpRareType::common);
    code_obj_grade_rare->SetActive(rarity == BattlePickUpRareType::rare);
    code_obj_grade_epic->SetActive(rarity == BattlePickUpRareType::epic);
    code_obj_grade_awake->SetActive(rarity == BattlePickUpRareType::awake);
}

void UISelectCardTemplate::OnClick_code_btn_character_card() {
    RunIfSet(onClick);
}

} // namespace velmora
