// The scenes of the tower's themes, of the dungeons and of the lobby, with the scenery that they share.
local cameras = import 'cameras.libsonnet';
local field = import 'field.libsonnet';
local roster = import 'roster.libsonnet';
local s = import 'shapes.libsonnet';
local themes = import 'themes.libsonnet';

local themeIds = [theme.id for theme in roster.themes];
local indexes(list) = std.range(0, std.length(list) - 1);
local between(seed, low, high) = std.floor(100 * (low + (high - low) * field.noise(seed))) / 100;
local scenery(theme, name) = 'BG/Scenery/%s/%s' % [theme, name];

// The sides of a ground, each with its length and the way that leads out of the field.
local sides(ground) = [
  local from = ground.outline[i], to = ground.outline[(i + 1) % std.length(ground.outline)];
  local dx = to[0] - from[0], dz = to[1] - from[1], length = std.sqrt(dx * dx + dz * dz);
  { from: from, to: to, length: length, out: [-dz / length, dx / length], yaw: if dx == 0 then 90 else std.floor(0.5 - std.atan(dz / dx) * 57.3) }
  for i in indexes(ground.outline)
];
// Places about `spacing` apart along a line that runs `distance` outside the ground.
local around(ground, distance, spacing) = [
  { at: [point[axis] + side.out[axis] * distance for axis in [0, 1]], yaw: side.yaw, length: std.floor(100 * length / count) / 100 }
  for side in sides(ground)
  // An eight-sided outline grows by this much at each corner.
  for overhang in [0.414 * distance / side.length]
  for length in [side.length * (1 + 2 * overhang)]
  for count in [std.max(1, std.floor(length / spacing + 0.5))]
  for point in field.line(
    count,
    [side.from[axis] - (side.to[axis] - side.from[axis]) * overhang for axis in [0, 1]],
    [side.to[axis] + (side.to[axis] - side.from[axis]) * overhang for axis in [0, 1]],
  )
];

local slab(ground, margin, height, color) =
  local size = [1 + margin / ground.halfWidth, 1 + margin / ground.halfDepth, 0.001];
  s.prism([0, height, 0], size, ground.outline, color) { rot: [90, 0, 0] };
local patterned(name, parts, look) = s.model(name, parts, s.materials.ground('Pattern/' + look.pattern, look.tile));
local pawPrint(z, size, color) = s.group([
  s.disc([0, 0, -0.16], [0.56, 1, 0.44], color),
  s.disc([0.13, 0, 0.28], [0.2, 1, 0.27], color) { mirror: true },
  s.disc([0.36, 0, 0.11], [0.19, 1, 0.25], color) { mirror: true, rot: [0, 25, 0] },
  s.ring([0, 0, 0], 1.3, 0.93, color),
], [0, -0.03, z], size=size);

// A line along the edge. No layer of the ground lies under another where that can be helped: filling pixels is what costs.
local band(ground, distance, width, height, color) = [
  s.quad(field.at(place.at, height), [place.length + 0.414 * width, 1, width], color) { rot: [0, place.yaw, 0] }
  for place in around(ground, distance, 1000)
];
local surround(ground, color) =
  local x = ground.halfWidth - 3, z = ground.halfDepth - 3, reach = 55;
  [s.quad([x + reach / 2, -0.09, 0], [reach, 1, 2 * (z + reach)], color) { mirror: true }]
  + [s.quad([0, -0.09, way * (z + reach / 2)], [2 * x, 1, reach], color) for way in [-1, 1]];
local steppingStones(points, color) = [
  s.disc(field.at(points[i], -0.03), [between(i, 1.7, 2.3), 1, between(i + 50, 1.3, 1.7)], color) { facets: 7, rot: [0, between(i + 90, -40, 40), 0] }
  for i in indexes(points)
];

local floor(theme, ground, emblems, trail) =
  local look = themes[theme];
  [
    patterned('surround', surround(ground, look.surround.color), look.surround),
    patterned('floor', [slab(ground, 0.6, -0.06, look.floor.color)] + [pawPrint(z, 7, look.floor.accent) for z in emblems], look.floor),
    s.model(
      'inlay',
      band(ground, 1.2, 2, -0.04, look.floor.border) + band(ground, -0.5, 0.3, -0.04, look.floor.border) + steppingStones(trail, look.floor.stones),
      s.materials.matte,
    ),
  ];

local fence(theme, ground) = [
  { template: scenery(theme, 'fence'), position: field.at(place.at), rotation: [0, place.yaw, 0], scale: [place.length / 4, 1, 1] }
  for place in around(ground, 1.3, 4)
];

// One in each square of a grid, somewhere off its middle.
local decals(theme, ground, spacing=4.8) =
  local columns = std.floor(2 * (ground.halfWidth - 1) / spacing), rows = std.floor(2 * (ground.halfDepth - 1) / spacing);
  [
    {
      local seed = row * columns + column,
      template: scenery(theme, 'decal%d' % ((row + column * 3) % std.length(themes[theme].decals))),
      position: field.at([
        (column - (columns - 1) / 2) * spacing + between(seed, -1.6, 1.6),
        (row - (rows - 1) / 2) * spacing + between(seed + 300, -1.6, 1.6),
      ], -0.015),
      rotation: [0, between(seed + 600, 0, 360), 0],
      scale: between(seed + 900, 0.9, 1.4),
    }
    for row in std.range(0, rows - 1)
    for column in std.range(0, columns - 1)
  ];

local props(theme, ground, keepsClear) =
  local names = std.objectFields(themes[theme].props);
  local places = around(ground, 5, 6.5) + around(ground, 11, 10);
  [
    {
      template: scenery(theme, names[(i + std.floor(i / 7)) % std.length(names)]),
      position: field.at([places[i].at[0] + between(i, -1, 1), places[i].at[1] + between(i + 200, -1, 1)]),
      rotation: [0, between(i + 400, -35, 35), 0],
      scale: between(i + 800, 0.9, 1.25),
    }
    for i in indexes(places)
    if !keepsClear(places[i].at)
  ];

// The heroes start facing the player, each on the seat that a squad of odd size gives it.
local allies(z) = {
  name: 'code_obj_pos_ally',
  position: [0, 0, z],
  rotation: [0, 180, 0],
  children: field.markers([
    [axis * field.seatDistance for axis in field.seats[seat]]
    for seat in std.range(11, 18) + std.range(1, 10)
  ]),
};
local camp(points) = { name: 'wave', children: [{ name: 'points', children: [point { rotation: [0, 180, 0] } for point in field.markers(points)] }] };

local scene(theme, ground, camera, start=0, emblems=[0], trail=[], camps=[], extras=[], keepsClear=function(at) false) = {
  children: [
    camera,
    { name: 'Light', components: { Lighting: themes[theme].light } },
    { name: 'Ground', components: { NavMesh: { regions: [{ outline: ground.outline }] } }, children: floor(theme, ground, emblems, trail) },
    { name: 'Scenery', children: fence(theme, ground) + decals(theme, ground) + props(theme, ground, keepsClear) },
    {
      name: 'BattleMapPosition_control',
      components: { BattleMapPosition: {} },
      children: [allies(start), { name: 'code_obj_pos_enemy', children: std.map(camp, camps) }],
    },
  ] + extras,
};

local viewWidth = 19;

// The way runs north, past four camps that zigzag, to the boss. Monsters notice heroes from 20 units away.
local dungeon(number) =
  local side = if number % 2 == 0 then -1 else 1, start = -44, lair = 43;
  local object(id, x, z) = { name: id, position: [x * side, 0, z] };
  scene(
    roster.dungeons[number - 1].theme,
    field.dungeon,
    cameras.group(viewWidth, at=[0, 0, start]),
    start,
    emblems=[start, lair],
    trail=[[side * 4.5 * std.sin((z + 23.5) / 4.14), z] for z in [start + 6 + 2.2 * i for i in std.range(0, 34)]],
    camps=[field.huddle(48, [5 * side * (if i % 2 == 0 then 1 else -1), -17 + 13 * i], 0.8) for i in [0, 1, 2, 3]] + [[[0, lair]]],
    extras=[{
      name: 'interactionObject',
      children: [
        object('pot', -4, -34),
        object('pot', 5, -32),
        object('coinTree', -8, -24),
        object('chest', -6, -14),
        object('pot', 10, -6),
        object('coinTree', 8, -1),
        object('roulette', -7, 9),
        object('pot', -10, 13),
        object('coinTree', 9, 19),
        object('chest', 4, 24),
        object('pot', 0, 17),
      ],
    }],
  );

local lobby =
  local towerZ = field.lobby.halfDepth + 4;
  scene(
    'garden',
    field.lobby,
    cameras.group(lobby={ at: [0, 0, 2], width: 17, pitch: 40 }),
    extras=[s.model('CatnipTower', themes.tower, shadow=4.6) { position: [0, 0, towerZ], scale: 0.52 }] + [
      { template: scenery('garden', prop[0]), position: field.at(prop[1:]) }
      for prop in [['flowerPot', -3.8, 9.4], ['flowerPot', 3.8, 9.4], ['bush', -7, 10], ['toadstools', 6.6, 10], ['tree', -6.5, 14.5], ['tree', 7, 14]]
    ],
    keepsClear=function(at) at[1] > 6 && at[1] < 16 || at[1] < -6,
  );

local sceneryOf(theme) =
  local look = themes[theme], path(name) = scenery(theme, name) + '.json';
  // The wall turns see-through where it stands before a hero, as the props do: the heroes at the near wall stand
  // behind it.
  { [path('fence')]: s.model('fence', look.fence) { components+: { SeeThroughProp: {} } } }
  + { [path('decal%d' % i)]: s.model('decal', look.decals[i], s.materials.matte) for i in indexes(look.decals) }
  + {
    [path(name)]: s.model(name, look.props[name][1], shadow=look.props[name][0]) { components+: { SeeThroughProp: {} } }
    for name in std.objectFields(look.props)
  };

std.foldl(function(all, theme) all + sceneryOf(theme), themeIds, { 'Scenes/lobby.json': lobby })
+ { ['Scenes/battle_%s.json' % theme]: scene(theme, field.arena, cameras.group(viewWidth), trail=field.ring(30, 8.5, 13)) for theme in themeIds }
+ { ['Scenes/dungeon_%d.json' % (i + 1)]: dungeon(i + 1) for i in indexes(roster.dungeons) }
