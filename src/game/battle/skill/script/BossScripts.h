#pragma once

#include "game/battle/skill/script/ScriptBehaviours.h"

namespace velmora {

/// Out of its box, the bear loses the box's protection.
class SkillScript_boxBear_phase1BoxOut : public RunActionScript {
public:
    void StartSkill() override;
};

/// A stun during the tantrum lasts very long and breaks the skill off.
class SkillScript_boxBear_phase2Annoying : public SkillScript {
public:
    void StartSkill() override;
    void EndSkill() override;
    void OnTrigger(const SkillTriggerInfo& info) override;
    void ExecutedByBattleAction(BattleSkillNode_BattleAction& node) override;

private:
    bool isStun_ = false;
};

/// Her stats follow the number of her summons, and "OnKillSummon" ends them all.
class SkillScript_equipBoss_dark_cecilia_ultimateSkill : public SkillScript {
public:
    void OnTrigger(const SkillTriggerInfo& info) override;
    void ExecutedBySummonUnit(Unit&, BattleSkillNode_SummonUnit& node) override;
};

class SkillScript_tutorialCat_normalAttack : public SkillScript {
public:
    void ExecutedBySummonUnit(Unit& summoned, BattleSkillNode_SummonUnit&) override;
};

/// Reports that the player has failed one of the penguin's challenges. Each challenge has its own event.
template <int kChallenge, bool kRank> class GimmickScript : public RunActionScript {
public:
    static inline Event<bool> OnGimmickFinished;

    void OnTrigger(const SkillTriggerInfo& info) override {
        if (info.trigger != "OnGimmickFailed")
            return;
        // A failed challenge is part of play, not a fault.
        Log::Info(info.trigger);
        OnGimmickFinished.Invoke(false);
    }
};

using SkillScript_magicPenguin_gimmick_1 = GimmickScript<1, false>;
using SkillScript_magicPenguin_gimmick_2 = GimmickScript<2, false>;
using SkillScript_magicPenguin_rank_gimmick_1 = GimmickScript<1, true>;
using SkillScript_magicPenguin_rank_gimmick_2 = GimmickScript<2, true>;

} // namespace velmora
