/*
 * Keeps the ability that a slot stands for and shows its icon. The slot stores a pointer, null
 * until SetAbilityData runs, so the ability must outlive the slot.
 */
#pragma once

#include "game/data/AbilityTables.h"
#include "game/screens/battle/ui_bonus_skill.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIPanel.h"

namespace velmora {

/// One slot of the roulette's wheel.
class UIRouletteBreak : public UIPanel<ui_bonus_skill> {
public:
    using UIPanel::UIPanel;

    UI_CONTROLS(code_img_reward);

    const AbilityData* abilityData = nullptr;

    void SetAbilityData(const AbilityData& ability) {
        abilityData = &ability;
        code_img_reward->sprite = ResourceManager::GetSpriteFromIconFolder(ability.iconKey);
    }
};

} // namespace velmora
