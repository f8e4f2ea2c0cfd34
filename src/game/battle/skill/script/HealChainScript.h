#pragma once

#include "game/battle/skill/script/SkillScript.h"

namespace velmora {

/// Each "OnFindTarget" sends the skill on to the most wounded unit that it has not visited yet, and the last
/// ends it. Of the actions handed to it, it runs only an attack boost on a hero of the mystic camp.
class HealChainScript : public SkillScript {
public:
    void OnTrigger(const SkillTriggerInfo& info) override;
    void ExecutedByBattleAction(BattleSkillNode_BattleAction& node) override;

    /// At most five units of the skill's first sub-target filter: the nearest to the caster, then the nearest
    /// to that one, and so on.
    static std::vector<Handle<Unit>> GetOrderedTargets(BattleSkill& skill);

private:
    std::vector<Handle<Unit>> targetPool_;
    int healCount_ = 0;
};

} // namespace velmora
