// How hard the tower and the dungeons are. Everything in their waves follows from these curves.
local growth = import 'growth.libsonnet';
local rounded(x) = std.floor(x + 0.5);

{
  // A player who claims every reward has heroes of the floor's level, and from floor 6 on half a level
  // more a floor in stars and equipment. The monsters start behind that and catch up in the teens, where a
  // plain player first loses and has to grow before going on; a squad that stands still loses some floors sooner.
  monsterLevel(floor): std.max(1, rounded(floor - 3 + 0.8 * std.max(0, floor - 6))),

  waveCount(floor): std.min(3 + std.floor(floor / 6), 6),
  // From the start of one wave to the start of the next. Floors of many waves take them quicker.
  waveSeconds(floor): 33 - 2 * $.waveCount(floor),
  // The monsters of one wave. `progress` runs from 0 at a floor's first wave to 1 at its last.
  crowd(floor, progress): (24 + 3 * floor) * (0.6 + 0.8 * progress),
  // The part of a crowd that is not plain swarm, measured by `worth`.
  specialistShare(floor): std.min(0.2 + 0.015 * floor, 0.4),
  // How many of the small fry stand in for one of worth 1. Above floor 24 the crowd grows by itself, and fewer,
  // stronger heads keep it within what a frame can draw.
  horde(floor): std.min(std.min(1 + floor / 8, 2), 48 / floor),
  // A floor's last wave and a boss's escort come in greater numbers still.
  surge: 1.5,
  // The levels that make one of `many` times the heads that many times weaker.
  levelsFor(many): std.ceil(std.log(many) / std.log(growth.hp(2) / growth.hp(1))),
  // A boss's escort, in waves' worth of swarm: the biggest crowd of its floor.
  escortShare: 1.7,
  // Seconds from the boss to the last part of its escort.
  secondEscort: 10,
  timeLimit(floor): if floor <= 4 then 480 else 300,

  // What a monster counts for in a crowd, which is also the experience that it drops.
  worth: { swarm: 1, fast: 1, flying: 2, ranged: 2, slower: 2, charger: 3, area: 3, tough: 5, summoner: 8, elite: 14 },
  // Five to eight cards on the first floors, and some fifteen on the last.
  levelUpExp(level): 8 + 6 * (level - 1),

  // The floor that each dungeon is a match for, and the size of the packs that camp in it.
  dungeonFloors: [6, 10, 15, 20, 25, 30],
  pack(floor): 14 + 0.8 * floor,
  dungeonTimeLimit: 360,

  // In battle gold.
  coinValue: 5,
  coinChance: 15,
  chestPrice: 50,
  roulettePrice: 80,
}
