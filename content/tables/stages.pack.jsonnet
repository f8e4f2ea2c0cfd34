// The tower's floors, the dungeons and the lobby's field, with all their waves.
local difficulty = import 'difficulty.libsonnet';
local rewards = import 'rewards.pack.jsonnet';
local roster = import 'roster.libsonnet';

local floorsPerTheme = 8;
local floors = std.range(1, floorsPerTheme * std.length(roster.themes));
local dungeonNumbers = std.range(1, std.length(roster.dungeons));
local floorId(floor) = 'stage_%04d' % floor;
local dungeonId(number) = 'outField_%04d' % number;
local themeIndex(floor) = std.floor((floor - 1) / floorsPerTheme);
local themeOf(floor) = roster.themes[themeIndex(floor)];
local bossOf(floor) = if floor % 4 == 0 then themeOf(floor).bosses[(floor / 4 - 1) % 2] else null;
local cycle(list, index) = list[index % std.length(list)];

// Who lives where. The specialists are listed as they are introduced, one more on each floor.
local residents = {
  garden: { swarm: ['dustBunny', 'pea'], specialists: ['windupMouse', 'cucumber', 'moth', 'sprayBottle', 'tinCan'] },
  kitchen: { swarm: ['sauceSlime', 'pea'], specialists: ['tinCan', 'lemon', 'windupMouse', 'cucumber', 'sprayBottle', 'laundryBasket', 'vacuum'] },
  frost: { swarm: ['pea', 'dustBunny'], specialists: ['snowball', 'sprayBottle', 'moth', 'tinCan', 'lemon', 'vacuum', 'cucumber'] },
  attic: { swarm: ['dustBunny', 'sauceSlime'], specialists: ['moth', 'laundryBasket', 'windupMouse', 'vacuum', 'lemon', 'snowball', 'cucumber'] },
};

// Every monster and object is a set of its own, so that a line's drops suit what it spawns.
local worthOf(id) = difficulty.worth[roster.byId[id].role];
local monsters(id, count, worth=worthOf(id)) = {
  local drops = std.ceil(worth / 4),
  monsterSet: id,
  spawnCount: std.max(1, std.floor(count + 0.5)),
  spawnType: 'Random',
  expDropAmount: drops,
  expPerDrop: worth / drops,
  coinDropChance: std.min(difficulty.coinChance * worth, 100),
  coinDropAmount: drops,
  // How far below the floor's level the line's monsters stand.
  levelsBelow:: 0,
};
// The small fry of a floor come in greater numbers than their worth, each as much weaker and worth less,
// so that the crowd grows without the floor growing harder.
local horde(id, worth, many) =
  monsters(id, worth * many, worthOf(id) / many) { levelsBelow:: difficulty.levelsFor(many) };
local boss(id) = { monsterSet: id, spawnCount: 1, coinDropChance: 100, coinDropAmount: 12 };
local things(id, count=1) = { monsterSet: id, spawnCount: count, spawnType: 'Random' };

// A line spawns over `seconds` at a layout of BattlePosition/, and the next line starts `next` seconds after it.
local line(what, layout, seconds=0, next=0) = what {
  positionPrefabName: layout,
  spawnInterval: std.floor(1000 * seconds / what.spawnCount) / 1000,
  wavelineInterval: next,
};
local until(condition, next=1) = { wavelineContinueType: condition, wavelineInterval: next };
// Long enough for the last drops to come in.
local victoryPause = 2.5;

local lessons = {
  // Lucrecia alone.
  '1': [
    [line(monsters('dustBunny', 5), 'north', 4, 12), line(monsters('dustBunny', 8), 'flanks', 5) + until('Kill_All')],
    [line(monsters('pea', 10), 'south', 5, 10), line(monsters('dustBunny', 10), 'north', 4) + until('Kill_All')],
    [line(monsters('pea', 12), 'north', 4, 8), line(monsters('dustBunny', 14), 'ring', 6) + until('Kill_All', victoryPause)],
  ],
  // Lucrecia and Nepe.
  '2': [
    [line(monsters('dustBunny', 14), 'ring', 9, 14), line(monsters('pea', 10), 'north', 3) + until('Kill_All')],
    [line(monsters('pea', 16), 'flanks', 9, 12), line(monsters('windupMouse', 6), 'south', 3) + until('Kill_All')],
    [line(monsters('dustBunny', 24), 'ring', 9, 9), line(monsters('windupMouse', 8), 'corners', 3) + until('Kill_All', victoryPause)],
  ],
  // The tutorial points at the gift, and speaks again once it has been opened.
  '3': [
    [line(things('gift'), 'ahead') + until('Interact_AllExceptDrop', 0.5), line(monsters('pea', 22), 'ring', 9) + until('Kill_All', 0)],
    [line(things('pot', 3), 'nooks'), line(monsters('dustBunny', 22), 'flanks', 9, 8), line(monsters('windupMouse', 9), 'north', 4, 14)],
    [line(monsters('pea', 34), 'ring', 12, 10), line(monsters('cucumber', 3), 'corners', 2) + until('Kill_All', victoryPause)],
  ],
};

local floorWave(floor, wave) =
  local locals = residents[themeOf(floor).id];
  local last = difficulty.waveCount(floor) - 1;
  local crowd = difficulty.crowd(floor, wave / last);
  local share = difficulty.specialistShare(floor);
  local seconds = difficulty.waveSeconds(floor);
  local known = std.min((floor - 1) % floorsPerTheme + (if floor > floorsPerTheme then 2 else -1), std.length(locals.specialists));
  // The newest specialist opens the floor, so that it is met on its own first. An elite that a theme brings in before
  // its first boss waits for its turn instead: so few take turns there that it would come back twice more, and the
  // first wave falls on a squad that has no cards yet.
  local waits = roster.byId[locals.specialists[known - 1]].role == 'elite' && (floor - 1) % floorsPerTheme < 3;
  local specialist(turn) = locals.specialists[known - 1 - (turn + (if waits then 1 else 0)) % known];
  local specialists(turn, part) = monsters(specialist(turn), part * share * crowd * 1.5 / worthOf(specialist(turn)));
  local swarm(turn, part, many=difficulty.horde(floor)) = horde(cycle(locals.swarm, floor + turn), part * (1 - share) * crowd, many);
  local surge(turn, part) = swarm(turn, part, difficulty.horde(floor) * difficulty.surge);
  local escort(turn, part) = surge(turn, part * difficulty.escortShare);
  local side(turn) = cycle(['north', 'flanks', 'south', 'corners'], floor + turn);
  local extras = if wave == 1 then [line(things('pot', 3), 'nooks')] else if wave == std.max(last - 1, 2) then [line(things('chest'), 'alcoves')] else [];
  extras + (
    if wave < last then [
      line(swarm(wave, 0.6), 'ring', seconds * 0.6, seconds * 0.3),
      line(specialists(wave, 1), side(wave), 3, seconds * 0.3),
      line(swarm(wave + 1, 0.4), side(wave + 2), 1.5, seconds * 0.4),
    ] else if bossOf(floor) != null then [
      // The boss comes with the biggest crowd of the floor, and calls in more while it stands.
      line(escort(wave, 0.4), 'ring', 3, 0),
      line(escort(wave + 1, 0.35), 'rim', 3, 2),
      line(boss(bossOf(floor)), 'throne', 0, difficulty.secondEscort),
      line(escort(wave, 0.25), side(wave), 3) + until('Kill_Boss', victoryPause),
    ] else [
      // The last wave comes all at once.
      line(surge(wave, 0.6), 'ring', 3, 1),
      line(surge(wave + 1, 0.5), 'rim', 3, 2),
      line(specialists(0, 0.5), side(wave), 2, 2),
      line(specialists(wave, 0.5), side(wave + 2), 2) + until('Kill_All', victoryPause),
    ]
  );

local wavesOf(floor) =
  std.get(lessons, std.toString(floor), [floorWave(floor, wave) for wave in std.range(0, difficulty.waveCount(floor) - 1)]);
local waveRows(stageId, level, waves) = [
  row { stageId: stageId, waveIndex: index + 1, level: std.max(1, level - std.get(row, 'levelsBelow', 0, inc_hidden=true)) }
  for index in std.range(0, std.length(waves) - 1)
  for row in waves[index]
];

local lobbyWaves = [
  [line({ monsterSet: id, spawnCount: 8, spawnType: 'Random' }, 'lobby', 3) + until('Kill_All', 0)]
  for id in ['dustBunny', 'pea', 'windupMouse', 'sauceSlime', 'moth']
];

// A dungeon's scene has four camps on the way to its boss; their numbers are the wave indexes.
local dungeonGroups(number) =
  local dungeon = roster.dungeons[number - 1], floor = difficulty.dungeonFloors[number - 1];
  local locals = residents[dungeon.theme];
  local camp(index) =
    local size = difficulty.pack(floor) * (0.8 + 0.15 * index), specialist = cycle(locals.specialists, number + index);
    [monsters(cycle(locals.swarm, index), size), monsters(specialist, 0.6 * size / worthOf(specialist))];
  [
    group { stageId: dungeonId(number), waveIndex: index, level: difficulty.monsterLevel(floor) }
    for index in std.range(0, 4)
    for group in (if index < 4 then camp(index) else [boss(dungeon.boss)])
  ];

local tutorials = ['0010_battle_control', '0020_battle_control_2', '0030_battle_control_3', '0040_battle_control_4'];
local milestoneGems(floor) =
  [row.count for row in rewards['tables/RewardData.json'] if row.rewardId == floorId(floor) + '_clear' && row.resourceType == 'gem'][0];
local stage(id, stageType, battleType, name, scene) =
  { strId: id, stageType: stageType, battleType: battleType, stageName: name, sceneName: scene, timeLimit: 600 };

local floorStage(floor) = stage(floorId(floor), 'tower', 'arena', themeOf(floor).id, 'battle_' + themeOf(floor).id) {
  chapterNo: themeIndex(floor) + 1,
  stageNo: floor,
  timeLimit: difficulty.timeLimit(floor),
  battlePickUpGroupId: if floor == 1 then 'tutorial' else if floor == 4 then 'firstBoss' else if floor <= floorsPerTheme then 'early' else 'standard',
  rewardWin: floorId(floor),
  rewardDefeat: floorId(floor),
  bgmDefault: 'battle',
  [if floor <= std.length(tutorials) then 'tutorialStrId']: tutorials[floor - 1],
} + (
  if floor % floorsPerTheme == 1 then { lineIcon: 'Art/Icons/Etc/flag', lineStr: 'ui.theme.' + themeOf(floor).id } else {}
) + (
  if bossOf(floor) == null then {} else {
    showBossIcon: true,
    chapterMapBossStrID: bossOf(floor),
    bgmDefault: 'boss',
    rewardIcon: 'Art/Icons/Resource/gem',
    rewardStr: std.toString(milestoneGems(floor)),
  }
);
local dungeonStage(number) = stage(dungeonId(number), 'outField', 'outField', 'dungeon_' + number, 'dungeon_' + number) {
  chapterNo: 1,
  stageNo: number,
  timeLimit: difficulty.dungeonTimeLimit,
  battlePickUpGroupId: 'standard',
  rewardWin: dungeonId(number),
  chapterMapBossStrID: roster.dungeons[number - 1].boss,
  showBossIcon: true,
  bgmDefault: 'battle_field',
};

{
  'tables/StageData.json': std.map(floorStage, floors) + std.map(dungeonStage, dungeonNumbers) + [
    stage('lobby_0001', 'lobby', 'lobby', 'lobby', 'lobby') { bgmDefault: 'main' },
    stage('skillEditor_0001', 'none', 'skillEditor', 'practice', 'battle_garden'),
    stage('simulator_0001', 'none', 'simulator', 'practice', 'battle_garden'),
  ],
  'tables/StageWaveData.json':
    std.flattenArrays([waveRows(floorId(floor), difficulty.monsterLevel(floor), wavesOf(floor)) for floor in floors])
    + waveRows('lobby_0001', 1, lobbyWaves),
  'tables/OutFieldWaveData.json': std.flattenArrays(std.map(dungeonGroups, dungeonNumbers)),
  'tables/MonsterSetData.json':
    [{ monsterSet: unit.id, targetStrId: unit.id } for unit in roster.monsters + roster.bosses]
    + [{ monsterSet: id, targetStrId: id, isInteraction: true } for id in ['gift', 'chest', 'pot']],
  'tables/LevelUpExpData.json': [{ level: level, exp: difficulty.levelUpExp(level) } for level in std.range(1, 40)],
  'tables/BattleTypeData.json': [{ battleType: type } for type in ['skillEditor', 'simulator', 'arena', 'lobby', 'outField']],
}
