/*
 * Makes one card for each ability listed for the hero by copying the template object, and keeps
 * the cards in a list.
 */
#include "game/screens/hero/ui_skill_info.h"

#include "engine/scene/Templates.h"
#include "game/data/AbilityTables.h"
#include "game/data/DM.h"
#include "game/record/Packet_Unit.h"
#include "game/utility/SceneUtility.h"

namespace velmora {

ENGINE_COMPONENT(ui_skill_info);

void ui_skill_info::SetUnit(const Packet_Unit& hero) {
    for (const AbilityData* ability : DM::Instance->abilityData.GetUnitAbilityDataList(hero.strId)) {
        const auto card =
            std::make_shared<UISkillCardTemplate>(VLUtility::CopyBeside(code_obj_skill_card_template), this);
        card->SetAbilityCard(*ability);
        selectCardTemplateList.push_back(card);
    }
    // Hidden after the loop, so a hero without abilities does not leave the bare template on view
    // either.
    code_obj_skill_card_template->SetActive(false);
}

void ui_skill_info::OnClick_code_btn_close() {
    Close();
}

} // namespace velmora
