/*
 * Fills a card with an ability's title, text, icon and grade frame.
 */
#include "game/screens/hero/UISkillCardTemplate.h"

#include "game/data/AbilityTables.h"
#include "game/data/Locale.h"
#include "game/services/ResourceManager.h"

namespace velmora {

// All four grade frames are set on each call, so a reused card does not keep the frame of its
// previous ability. The item and shared-skill parts are switched off whatever the ability is.
void UISkillCardTemplate::SetAbilityCard(const AbilityData& ability) const {
    code_obj_grade_common->SetActive(ability.rareType == BattlePickUpRareType::common);
    code_obj_grade_rare->SetActive(ability.rareType == BattlePickUpRareType::rare);
    code_obj_grade_epic->SetActive(ability.rareType == BattlePickUpRareType::epic);
    code_obj_grade_awake->SetActive(ability.rareType == BattlePickUpRareType::awake);
    code_obj_ch_skill->SetActive(true);
    code_obj_share_skill->SetActive(false);
    code_obj_item->SetActive(false);

    code_text_title->text = Locale::Get(ability.title);
    code_text_explain_arrange->text = ability.GetAbilityDesc();
    code_img_unitAbility_icon->sprite = ResourceManager::GetSpriteFromIconFolder(ability.iconKey);
}

} // namespace velmora
