// The tables that turn a level, a star and a grade into stats, costs and battle power.
local growth = import 'growth.libsonnet';

local levels = std.range(1, growth.maxLevel);
local gradeFactors = [['common', 1], ['rare', 1.07], ['epic', 1.15], ['legend', 1.25]];
// The first step recruits the hero. Those past the fifth are reached only with the developer panel.
local soulStones = [20, 20, 40, 60, 80, 120] + std.repeat([200], 9);
// All growth comes from the one curve, so that levels compare alike for every unit.
local noBonus = [{ strId: 'default_' + stat, unitStrId: 'default', category: stat } for stat in ['addHp', 'addAtk', 'addArm', 'addMr']];

{
  'tables/DefaultHpData.json': [{ level: level, defaultHp: std.floor(growth.hp(level) + 0.5) } for level in levels],
  'tables/UnitLvUpData.json': [{ level: 1, needExp: 0, needGold: 0 }] + [
    { level: level, needExp: growth.levelExp(level), needGold: growth.levelGold(level) }
    for level in levels[1:]
  ],
  'tables/GradeBaseData.json': [
    { grade: grade[0], statMulValue: grade[1], maxStar: 's5', maxHeroStar: 's5' }
    for grade in gradeFactors
  ],
  'tables/StarBaseData.json': [
    { starType: star, statMulValue: growth.starFactor(star), soulStoneCount: soulStones[star], maxLevel: growth.maxLevel }
    for star in std.range(0, std.length(soulStones) - 1)
  ],
  'tables/UnitBaseStatData.json': [
    { atkPerHP: growth.atkPerHp, armPerAtk: growth.defencePerAtk, mrPerAtk: growth.defencePerAtk, critical: 5, attackSpeed: 1 },
  ],
  'tables/UnitLevelStatData.json': noBonus,
  'tables/UnitStarStatData.json': noBonus,
  'tables/BattlePowerCoefData.json': [{
    battlePowerHpCoef: 0.4,
    battlePowerNormalAtkCoef: 4,
    battlePowerSkillAtkCoef: 3,
    battlePowerCritAtkCoef: 0.4,
    battlePowerArmCoef: 6,
    battlePowerMrCoef: 4,
    battlePowerEnergyPerSecCoef: 60,
  }],
  'tables/SkillLevelPowerCoefData.json': [{ skillLevel: 1, coef: 1 }],
  'tables/ClassBattlePowerModData.json': [{ classType: class, mod: 1 } for class in std.objectFields(growth.classes)],
}
