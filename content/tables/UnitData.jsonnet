// Stats are shares of a plain unit's (see growth.libsonnet): at level 1, hp 1 is 500 hit points and atk 1 is 50 attack.
// A monster also deals its attack once a second to every hero that it touches.
local growth = import 'growth.libsonnet';
local roster = import 'roster.libsonnet';

local unit(id, stats, radius) = {
  strId: id,
  skillSetName: id,
  prefabPath: id,
  iconPath: id,
  campType: 'none',
  hpCoef: stats.hp,
  atkCoef: stats.atk,
  armCoef: stats.arm,
  mrCoef: stats.mr,
  attackSpeed: 1,
  attackSplash: 1,
  criticalDamageMul: 1.75,
  sizeRadius: radius,
  physicsSizeRadius: radius,
};

local classReach = { tanker: 2.4, meleeAttacker: 2.6, rangedAttacker: 9, supporter: 8, healer: 8 };
local magicUsers = ['005_cecilia', '016_teru', '022_neel', '044_pamela', '052_hyur', '052_saya'];
local quirks = {
  '012_tepes': { criticalChance: 20 },
  '038_greg': { bodyType: 'Fat', moveSpeed: 4.5 },
  '043_mikel': { moveSpeed: 6 },
  '046_salem': { attackRange: 3 },
  '047_yarka': { attackRange: 11, criticalChance: 20 },
};
local hero(h) = unit(h.id, growth.classes[h.class], h.radius) {
  unitType: 'hero',
  grade: h.grade,
  classType: h.class,
  campType: h.camp,
  unitSizeType: 'M',
  isMagicAtk: std.member(magicUsers, h.id),
  attackRange: classReach[h.class],
  criticalChance: if std.endsWith(h.class, 'Attacker') then 12 else 5,
  initialEnergy: 400,
  energyPerSec: 65,
  energyPerKill: 10,
  energyByLossHpPercent: if h.class == 'tanker' then 900 else 400,
} + std.get(quirks, h.id, {});

local role(hp, atk, speed, reach, arm=0, mr=0) = { hp: hp, atk: atk, speed: speed, reach: reach, arm: arm, mr: mr };
local roles = {
  swarm: role(hp=0.3, atk=0.7, speed=2.3, reach=1.4),
  fast: role(hp=0.22, atk=0.7, speed=4.6, reach=1.4),
  charger: role(hp=0.5, atk=1.3, speed=2, reach=7),
  // Armour that magic goes straight through.
  tough: role(hp=1.1, atk=0.7, speed=1.5, reach=2.2, arm=2.5),
  ranged: role(hp=0.35, atk=1.0, speed=1.9, reach=8),
  flying: role(hp=0.35, atk=0.55, speed=3.2, reach=1.6, mr=1.5),
  summoner: role(hp=1.3, atk=0.5, speed=1.1, reach=10, arm=0.5, mr=0.5),
  area: role(hp=0.45, atk=1.4, speed=1.7, reach=9),
  slower: role(hp=0.5, atk=0.5, speed=2.6, reach=1.6, mr=1),
  elite: role(hp=3.2, atk=1.6, speed=2, reach=5, arm=1, mr=1),
};
local enemy(e, stats) = unit(e.id, stats, e.radius) {
  unitType: 'enemy',
  isOpen: false,
  classType: if stats.reach > 4 then 'rangedAttacker' else 'meleeAttacker',
  attackRange: stats.reach,
  moveSpeed: stats.speed,
};
local monster(m) = enemy(m, roles[m.role]) {
  unitSizeType: if m.radius < 0.9 then 'S' else 'L',
  isFlying: m.isFlying,
  isMagicAtk: std.member(['ranged', 'area', 'slower'], m.role),
};

local bossRole(hp, atk, speed, reach) = role(hp, atk, speed, reach, arm=1, mr=1);
local bosses = {
  tutorialCat: bossRole(hp=8, atk=0.8, speed=1.6, reach=4),
  boxBear: bossRole(hp=18, atk=1, speed=1.9, reach=4.5),
  slimePot: bossRole(hp=22, atk=1, speed=1.4, reach=9),
  dinoScratcher: bossRole(hp=26, atk=1.15, speed=2.2, reach=4.5),
  magicPenguin: bossRole(hp=25, atk=1.1, speed=1.8, reach=10),
  equipBoss_dark_tepes: bossRole(hp=27, atk=1.2, speed=2.6, reach=5),
  equipBoss_dark_cecilia: bossRole(hp=27, atk=1.15, speed=1.8, reach=10),
  bossBeleth: bossRole(hp=38, atk=1.3, speed=1.5, reach=11),
  slimePot_rank: bossRole(hp=25, atk=1.1, speed=1.6, reach=9),
  equipBoss_dark_dinoScratcher: bossRole(hp=30, atk=1.25, speed=2.5, reach=4.5),
  magicPenguin_rank: bossRole(hp=30, atk=1.2, speed=2, reach=10),
};
local boss(b) = enemy(b, bosses[b.id]) {
  unitBattleType: 'normalBoss',
  isBoss: true,
  unitSizeType: 'XL',
  isMagicAtk: bosses[b.id].reach > 8,
  energyPerSec: 100,
  hpBarScale: 2,
  fxScale: 2.5,
};

local standIn(id) = unit(id, { hp: 1, atk: 1, arm: 0, mr: 0 }, 0.6) {
  unitBattleType: 'cantBattle',
  isOpen: false,
  isTargetable: false,
  skillSetName: '',
  prefabPath: '999_virtualChildCat',
  iconPath: '',
};

[standIn('default'), standIn('000_common') { skillSetName: '000_common' }]
+ std.map(hero, roster.heroes)
+ std.map(monster, roster.monsters)
+ std.map(boss, roster.bosses)
// Stands for a battlefield object too, and must be wide enough for a hero to reach the widest of them.
+ [standIn('999_virtual') { sizeRadius: 1, physicsSizeRadius: 1 }]
