local kind(name, side, switches) = { strId: name, unitBattleType: name, unitType: side } + { [switch]: true for switch in switches };
local fighter = [
  'ableToBattle',
  'attack',
  'useSkill',
  'targetAbleByEnemy',
  'targetAbleByAlly',
  'moveable',
  'affectUnitPhysics',
  'affectEnvPhysics',
  'visible',
  'affectCamera',
  'canGetDamage',
  'ableToGetHeal',
  'battleEndCheck',
];

[
  kind('normal', 'hero', fighter + ['allowPushAway']),
  // A boss can be stunned but not shoved.
  kind('normalBoss', 'enemy', fighter + ['immuneForceMovingCC', 'ignoreHitMotion', 'useBigHpBar', 'useBossWarning']),
  // The unseen stand-ins for the squad's seats and for battlefield objects.
  kind('cantBattle', 'hero', ['moveable', 'dontDie', 'immuneAllCC', 'immuneForceMovingCC', 'ignoreHitMotion']),
]
