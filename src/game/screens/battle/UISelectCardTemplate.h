/*
 * Declares a card that holds what it offers next to what it shows, so that its owner can read the
 * choice back. Call one of the five public setters after construction; the private ones are the
 * steps that they share. A hero's card fills unitPacket, an ability's card fills abilityData, and
 * gold and cancel fill neither.
 */
#pragma once

#include "game/data/Enums.h"
#include "game/screens/battle/ui_select_card.h"
#include "game/ui/UIPanel.h"

namespace velmora {

/// One card of the pick-up. It is given one face, and the action that a touch runs.
class UISelectCardTemplate : public UIPanel<ui_select_card> {
public:
    UI_CONTROLS(code_obj_card, code_obj_grade_common, code_obj_grade_rare, code_obj_grade_epic, code_obj_grade_awake,
                code_text_title, code_text_explain_arrange, code_obj_hero, code_img_icon, code_img_back,
                code_obj_ch_skill, code_img_unitAbility_icon, code_img_unit, code_text_skill_level,
                code_text_skill_level_awake, code_obj_share_skill, code_img_commonAbility_icon, code_obj_share_unit,
                code_img_share_unit, code_obj_lit);
    UI_BUTTONS(code_btn_character_card);

    /// What a hero's card and an ability's card show.
    std::shared_ptr<Packet_Unit> unitPacket;
    // Points at the ability passed in, without a copy, so that row must outlive the card.
    const AbilityData* abilityData = nullptr;
    Action onClick;

    UISelectCardTemplate(ObjectHandle object, Handle<ui_select_card> window);

    void SetUnitCard(std::shared_ptr<Packet_Unit> hero, Action action);
    void SetUnitAbilityCard(const AbilityData& ability, Action action);
    void SetCommonCard(const AbilityData& ability, const std::vector<UnitPtr>& affectedAllies, Action action);
    void SetGoldCard(Action action, float amount);
    void SetCancelCard(Action action);

private:
    // Shared by all faces; the layout is one of the hero, hero ability and shared ability objects.
    void SetFace(ObjectHandle layout, std::string title, std::string description, Action action);
    void SetAbilityFace(ObjectHandle layout, const AbilityData& ability, Action action);
    void SetPlainFace(const std::string& name, float amount, Action action);
    void ShowRarity(BattlePickUpRareType rarity) const;
};

} // namespace velmora
