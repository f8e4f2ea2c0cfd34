// What is left out here keeps the default of BattleConfigData.h. Tints run by seconds, the other curves from 0 to 1.
local pulse = [[0, 0], [0.25, 1], [1, 0]];

{
  hitColor: '#ffffff',
  hitCurve: [[0, 0.6], [0.04, 0.45], [0.12, 0]],
  poisonColor: '#9a4fd6',
  poisonCurve: pulse,
  healColor: '#6cf07a',
  healCurve: pulse,
  targetAreaCurve: [[0, 0], [1, 1]],
  whirlHeightCurve: [[0, 0, 0, 3], [0.5, 1, 0, 0], [1, 0, -3, 0]],
  whirlRadiusCurve: [[0, 0.3], [0.5, 1], [1, 0.6]],

  // In an arena the monsters come for the squad from wherever they appear.
  controlBattleEnemyAwareMaxDistance: 100,

  // Heroes fight on the move, and the squad outruns all but the fastest monsters.
  isCanUseSkillWhenMove: true,
  isMoveableWhenUseSkill: true,
  virtualCatMoveSpeed: 4.5,
  minSpeedOnJoystickMove: 4.5,
  maxSpeedOnJoystickMove: 9,
}
