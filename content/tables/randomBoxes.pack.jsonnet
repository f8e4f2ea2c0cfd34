// A draw picks a group by its weight, then one of the group's prizes. A hero already owned gives 20 soul stones.
local roster = import 'roster.libsonnet';

local boxes = {
  unitRandomBox: {
    hero_common: 18,
    hero_rare: 26,
    hero_epic: 15,
    hero_legend: 5,
    stones_common: 6,
    stones_rare: 10,
    stones_epic: 12,
    stones_legend: 8,
  },
  // The first, free draw adds two heroes of its own, and leaves most of the others to be found later.
  tutorialRandomBox: { hero_common: 15, hero_rare: 10, stones_common: 35, stones_rare: 20, stones_epic: 20 },
};

{
  'tables/RandomBoxItemData.json': [
    { randomBoxId: box, groupId: group, percent: boxes[box][group] }
    for box in std.objectFields(boxes)
    for group in std.objectFields(boxes[box])
  ],
  'tables/RandomBoxGroupData.json': std.flattenArrays([
    [
      { groupId: 'hero_' + hero.grade, resourceType: 'unit', itemId: hero.id },
      { groupId: 'stones_' + hero.grade, resourceType: 'soulStone', itemId: 'soulStone_' + hero.id, count: 10 },
    ]
    for hero in roster.heroes
  ]),
}
