/*
 * Holds the adjustable numbers, colours and curves of battles as one shared object, reached
 * through the singleton base. The listed fields come from the asset, or keep the initial values
 * below when no asset can be loaded. Init then copies some of them into two arrays, so it has to
 * run after loading and again after a change to those fields.
 */
#pragma once

#include <array>

#include "engine/core/Curve.h"
#include "game/data/ScriptableSingleton.h"

namespace velmora {

/// The tuning of battles that is not table rows.
struct BattleConfigData : ScriptableSingleton<BattleConfigData> {
    // These three are the sources of `colors`; changing one has no effect on that array until Init
    // runs.
    Color hitColor = kClear, poisonColor = kClear, healColor = kClear;
    Curve hitCurve, poisonCurve, healCurve;
    Curve targetAreaCurve;
    float whirlHeight = 4, whirlRadius = 3;
    Curve whirlHeightCurve, whirlRadiusCurve;
    float hitAnimationBlendWeightMulti = 1;
    float attackUpEffect = 0.4f;

    int coinSpreadAmount = 4, coinJumpAmount = 2;
    float coinMinSpeed = 5, coinMaxSpeed = 40, coinAccelSpeed = 10;
    float closeDistance_coinTree = 2;

    int maxAbilityLevel = 8;
    bool isCanUseSkillWhenMove = false, isMoveableWhenUseSkill = false, isStopSkillWhenMove = false;
    float immuneSameSkillCC = 3;
    float timeToStand = 3;

    float controlBattleAwareMaxDistance = 10;
    float controlBattleEnemyAwareMaxDistance = 10, outFieldBattleEnemyAwareMaxDistance = 20;
    float controlBattleUnitDistance = 2.5f;
    float joystickRotSpeed = 0.01f, virtualCatMoveSpeed = 3;
    float moveSpeedOnBattle = 5;
    float minSpeedOnJoystickMove = 3, maxSpeedOnJoystickMove = 8, maxSpeedDistance = 8;

    // Leaves out `colors` and `curves`, which Init derives from the fields listed here.
    ENGINE_FIELDS(hitColor, poisonColor, healColor, hitCurve, poisonCurve, healCurve, targetAreaCurve, whirlHeight,
                  whirlRadius, whirlHeightCurve, whirlRadiusCurve, hitAnimationBlendWeightMulti, attackUpEffect,
                  coinSpreadAmount, coinJumpAmount, coinMinSpeed, coinMaxSpeed, coinAccelSpeed, closeDistance_coinTree,
                  maxAbilityLevel, isCanUseSkillWhenMove, isMoveableWhenUseSkill, isStopSkillWhenMove,
                  immuneSameSkillCC, timeToStand, controlBattleAwareMaxDistance, controlBattleEnemyAwareMaxDistance,
                  outFieldBattleEnemyAwareMaxDistance, controlBattleUnitDistance, joystickRotSpeed, virtualCatMoveSpeed,
                  moveSpeedOnBattle, minSpeedOnJoystickMove, maxSpeedOnJoystickMove, maxSpeedDistance);

    /// Gathers the tints by colour type: custom (left empty), hit, poison, heal.
    void Init();

    // Shares its order with `curves`, so one index picks both the tint and its curve: index 3, for
    // example, gives healColor and healCurve.
    std::array<Color, 4> colors{kClear, kClear, kClear, kClear};
    // Until Init has run, all four curves are default-constructed.
    std::array<Curve, 4> curves;
};

} // namespace velmora
