// What the tower, the patrol, the dungeons and the coupons pay. Gold and experience are measured in team levels: what
// it costs to raise the whole team by one level at that point of the game.
local equipment = import 'equipment.libsonnet';
local growth = import 'growth.libsonnet';
local roster = import 'roster.libsonnet';

local floorCount = 8 * std.length(roster.themes);
local floors = std.range(1, floorCount);
local floorId(floor) = 'stage_%04d' % floor;
// The first dungeon, which opens after this floor, must give the first equipment.
local dungeonsOpenAfter = 6;
local firstEquipmentFloor = 9;

local gain(type, count, id='') = { resourceType: type, count: count, [if id != '' then 'itemId']: id };
local teamLevels(floor, levels) = [
  gain('gold', growth.tidy(growth.teamSize * growth.levelGold(floor + 1) * levels)),
  gain('heroExp', growth.tidy(growth.teamSize * growth.levelExp(floor + 1) * levels)),
];
local equipExp(floor, levels) = [gain('equipExp', growth.tidy(growth.teamSize * growth.levelExp(floor + 1) * levels))];
local laterEquipExp(floor, levels) = if floor > dungeonsOpenAfter then equipExp(floor, levels) else [];
local soulStones(heroId, count) = gain('soulStone', count, 'soulStone_' + heroId);
// One piece for every class, so that it suits whatever team the player has made.
local forEveryClass(tier, slot) = [gain('equipment', 1, equipment.id(tier, slot, class)) for class in equipment.classes];
local bundle(id, gains) = [{ rewardId: id } + entry for entry in gains];

// Paid for a win, in part for a defeat, and again for every instant patrol.
local floorReward(floor) = teamLevels(floor, 0.75) + laterEquipExp(floor, 0.4) + [gain('gem', 100), gain('userExp', 100)];
local patrolMinute(floor) = teamLevels(floor, 1 / 75) + laterEquipExp(floor, 1 / 150);

// Paid once a floor. It returns the floor's energy, so only defeats and patrols drain it.
local starStones = ['048_lucrecia', '013_nepe', '022_neel', '005_cecilia', '046_salem'];
local milestone(floor) =
  local isBoss = floor % 4 == 0, step = floor - firstEquipmentFloor;
  [gain('gem', if isBoss then 1500 else 200), gain('energy', if isBoss then 20 else 5)]
  + teamLevels(floor, 0.35)
  + (if floor % 2 == 1 && floor > 4 then [soulStones(starStones[(floor - 5) / 2 % std.length(starStones)], 20)] else [])
  + (if step >= 0 then forEveryClass(2 + std.floor(step * 8 / 20.5), equipment.slots[step % 4]) else []);

// A dungeon pays the same when it is swept. `floor` is about where in the tower its team stands.
local dungeon(floor, tier, slot) = forEveryClass(tier, slot) + equipExp(floor, 2) + teamLevels(floor, 0.6) + [gain('gem', 300)];
local dungeons = [
  dungeon(floor=6, tier=1, slot='weapon'),
  dungeon(floor=10, tier=3, slot='armor'),
  dungeon(floor=15, tier=5, slot='weapon'),
  dungeon(floor=20, tier=7, slot='helmet'),
  dungeon(floor=25, tier=8, slot='shoes'),
  dungeon(floor=30, tier=10, slot='weapon'),
];

local coupons = {
  WELCOME: [gain('gem', 3000)],
  CATNAP: [gain('energy', 30)],
  TUNA: [gain('gold', 5000), gain('heroExp', 2500)],
  NINELIVES: [gain('unit', 1, '036_leo')],
  SPRINGCLEAN: [gain('invenItem', 3, 'ticket_sweep_field')],
};

{
  'tables/RewardData.json': std.flattenArrays(
    [bundle(floorId(floor), floorReward(floor)) for floor in [0] + floors]
    + [bundle(floorId(floor) + '_idle', patrolMinute(floor)) for floor in [0] + floors]
    + [bundle(floorId(floor) + '_clear', milestone(floor)) for floor in floors]
    + std.mapWithIndex(function(index, gains) bundle('outField_%04d' % (index + 1), gains), dungeons)
    + [bundle('coupon_' + code, coupons[code]) for code in std.objectFields(coupons)]
  ),
  'tables/ClearRewardConditionData.json': [
    { stageStrId: floorId(floor), waveNo: 'clear', rewardId: floorId(floor) + '_clear' }
    for floor in floors
  ],
  'tables/CouponData.json': [{ couponId: code, rewardId: 'coupon_' + code } for code in std.objectFields(coupons)],
}
