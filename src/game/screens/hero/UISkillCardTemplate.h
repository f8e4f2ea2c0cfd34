#pragma once

#include "game/ui/UIPanel.h"

namespace velmora {

struct AbilityData;

/// One of a hero's cards, to be read rather than picked.
class UISkillCardTemplate : public UIPanel<> {
public:
    UI_CONTROLS(code_obj_grade_common, code_obj_grade_rare, code_obj_grade_epic, code_obj_grade_awake,
                code_obj_ch_skill, code_obj_share_skill, code_obj_item, code_text_title, code_text_explain_arrange,
                code_img_unitAbility_icon);

    using UIPanel::UIPanel;

    void SetAbilityCard(const AbilityData& ability) const;
};

} // namespace velmora
