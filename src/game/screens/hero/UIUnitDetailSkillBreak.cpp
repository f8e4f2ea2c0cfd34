/*
 * Fills the skill tab by building the picture path and both text keys from the shown hero's id, so
 * a new hero needs matching entries but no code here. The button passes the same hero on.
 */
#include "game/screens/hero/UIUnitDetailSkillBreak.h"

#include "game/data/Locale.h"
#include "game/screens/hero/ui_skill_info.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIManager.h"

namespace velmora {

void UIUnitDetailSkillBreak::Refresh() const {
    const std::string& heroId = ShownHero().strId;
    code_img_skill_attack->sprite = ResourceManager::GetSpriteFromIconFolder("skill/skill_" + heroId);
    code_text_skill_name->text = Locale::Get("ui.skill.title." + heroId);
    code_text_explain_skill->text = Locale::Get("ui.skill.desc." + heroId);
}

void UIUnitDetailSkillBreak::OnClick_code_btn_skill_info() {
    UIManager::Open<ui_skill_info>()->SetUnit(ShownHero());
}

} // namespace velmora
