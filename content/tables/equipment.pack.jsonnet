// A full set adds about a quarter to a hero of the level at which its tier is found, and twice that fully levelled.
local equipment = import 'equipment.libsonnet';
local growth = import 'growth.libsonnet';

local heroLevel(tier) = 3 * tier + 4;
local gainPerLevel = 0.07;

// Each stat as a share of the wearer's own; critical chance in percent.
local slotStats = {
  weapon: [['ATK', 0.18], ['Critical', 3]],
  armor: [['HP', 0.13], ['ARM', 0.15]],
  helmet: [['HP', 0.08], ['MR', 0.15]],
  shoes: [['ATK', 0.07], ['HP', 0.04]],
};
local wearerStats(piece) =
  local hp = growth.hp(heroLevel(piece.tier)), class = growth.classes[piece.class];
  local atk = hp / growth.atkPerHp, defence = atk / growth.defencePerAtk;
  { HP: hp * class.hp, ATK: atk * class.atk, ARM: defence * class.arm, MR: defence * class.mr, Critical: 1 };
local stat(piece, index) =
  local category = slotStats[piece.slot][index][0], column = 'stat' + (index + 1);
  local base = growth.tidy(wearerStats(piece)[category] * slotStats[piece.slot][index][1]);
  { [column + 'Category']: category, [column + 'Base']: base, [column + 'LevelCoef']: base * gainPerLevel };

// The last tier favours one camp a class.
local favouredCamps = { tanker: 'stella', meleeAttacker: 'darkBox', rangedAttacker: 'wildus', supporter: 'noble', healer: 'mystic' };

local wearers = {
  tanker: ['tanks', '탱커'],
  meleeAttacker: ['melee fighters', '근거리 공격수'],
  rangedAttacker: ['ranged fighters', '원거리 공격수'],
  supporter: ['supporters', '지원가'],
  healer: ['healers', '치유사'],
};
local effects = {
  weapon: ['attack and critical chance', '공격력과 치명타 확률을'],
  armor: ['health and armour', '체력과 방어력을'],
  helmet: ['health and magic resistance', '체력과 마법 저항력을'],
  shoes: ['attack and health', '공격력과 체력을'],
};
local description(piece) = [
  'For %s. Raises %s.' % [wearers[piece.class][0], effects[piece.slot][0]],
  '%s 전용. %s 올려 줍니다.' % [wearers[piece.class][1], effects[piece.slot][1]],
];

{
  'tables/EquipmentData.json': std.mapWithIndex(function(index, piece) {
    strId: piece.id,
    tier: piece.tier,
    equipmentType: piece.slot,
    classType: piece.class,
    campType: if piece.tier == std.length(equipment.tiers) then favouredCamps[piece.class] else 'none',
    iconName: 'equipment.' + piece.id,
    itemOrder: index,
  } + stat(piece, 0) + stat(piece, 1), equipment.pieces),

  // A hero's level costs as much experience as five or six early levels of a piece.
  'tables/EquipmentLvUpExpData.json': [
    {
      local base = growth.tidy(growth.levelExp(heroLevel(tier)) / 8),
      tier: tier,
      expBase: base,
      expLevelCoef: growth.tidy(base / 5),
      maxUpgradeLevel: if tier <= 3 then 10 else if tier <= 7 then 15 else 20,
      baseConsumeExp: base,
      disassembleExp: 2 * base,
    }
    for tier in std.range(1, std.length(equipment.tiers))
  ],

  'tables/text/equipment.json':
    { [prefix + piece.id]: piece.name for piece in equipment.pieces for prefix in ['', 'equipment.'] }
    + { ['ui.' + piece.id + '.desc']: description(piece) for piece in equipment.pieces },
}
