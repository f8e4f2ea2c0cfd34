#pragma once

#include "game/battle/BattleFwd.h"

namespace velmora {

ENGINE_ENUM(BattleTargetType, findMoveTarget, findUseSkillTarget, findSkillSubTarget);

ENGINE_ENUM(BattleTargetFilterType, ally, enemy, parent, child, self, nearest, nearest3, farthest, inRange,
            inRangeOfGameObject, inRangeOfTarget, inRangeOfTargetExceptTarget, inRangeOfLeader, randomInRange,
            raondomInSector, randomCount, allInSector, inDonut, inColliderObject, lowestHp, highestHp, lowestHp2,
            lowestHpInDistance, lowestHp2nd, farthestInDistance, bestAtk, nearestToEnemy, exceptFullHpOrNearestEnemy,
            exceptFullHp, exceptFullHpOrFarthestAlly, exceptByCustomSetting, resetExceptOnNoTarget,
            exceptByCustomSettingResetOnNoTarget, havingDebuff, havingBuff, exceptSelf);

/// One node of a skill's filter tree. The nodes narrow one list of candidates in depth-first order:
/// siblings do not branch, each works on what the one before it left.
struct BattleTargetFilter {
    /// The node's range for a searcher; the bare range1 without one.
    float GetRange1(const UnitStatus* status, const BattleSkill& skill) const;

    /// On a root, which search uses the tree.
    BattleTargetType targetType = BattleTargetType::findMoveTarget;
    BattleTargetFilterType filterType = BattleTargetFilterType::ally;
    float range1 = 999;
    float range2 = 999;
    int maxFilterCount = 1;
    float sectorAngle = 120;
    float lookAddAngle = 0;
    /// The skill parameter that stands for range1 under isUseSkillParam.
    std::string range1ParamName;
    std::string colliderName;
    bool maintainNearestTarget = true;
    /// Otherwise the range is a multiple of the searcher's attack range, or of its splash under isSplash.
    bool isFixedRange = true;
    bool isSplash = false;
    bool isUseSkillParam = false;
    bool sameTargetWithNormalAttack = false;
    int depth = 0;
    std::vector<BattleTargetFilter> children;
    ENGINE_FIELDS(targetType, filterType, range1, range2, maxFilterCount, sectorAngle, lookAddAngle, range1ParamName,
                  colliderName, maintainNearestTarget, isFixedRange, isSplash, isUseSkillParam,
                  sameTargetWithNormalAttack, depth, children);
};

} // namespace velmora
