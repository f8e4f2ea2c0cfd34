#include "game/screens/hero/ui_skill_info.h"

#include "engine/scene/Templates.h"
#include "game/data/AbilityTables.h"
#include "game/data/DM.h"
#include "game/record/Packet_Unit.h"

namespace velmora {

ENGINE_COMPONENT(ui_skill_info);

void ui_skill_info::SetUnit(const Packet_Unit& hero) {
    const ObjectHandle original = code_obj_skill_card_template;
    original->SetActive(true);
    for (const AbilityData* ability : DM::Instance->abilityData.GetUnitAbilityDataList(hero.strId)) {
        const auto card = std::make_shared<UISkillCardTemplate>(Instantiate(original, original->Parent()), this);
        card->SetAbilityCard(*ability);
        selectCardTemplateList.push_back(card);
    }
    original->SetActive(false);
}

void ui_skill_info::OnClick_code_btn_close() {
    Close();
}

} // namespace velmora
