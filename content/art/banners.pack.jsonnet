// A wide picture of each theme of the tower and of each dungeon. The left side stays calm, for a title.
local foes = import 'foes.libsonnet';
local pen = import 'pen.libsonnet';
local p = import 'props.libsonnet';
local roster = import 'roster.libsonnet';
local s = import 'scenery.libsonnet';

local c = pen.colors;
local at = pen.at, box = pen.box, flat = pen.flat, spread = s.spread;

local wall(colors) = pen.falling(box(240, 75, 480, 150), colors);
local floor(color, pattern) = pen.solid(box(240, 180, 520, 80), color, pattern, 2);
local chequer(color) = flat(std.join('', [box(x * 48 + y % 2 * 24, 148 + y * 16, 24, 16) for x in std.range(0, 10) for y in std.range(0, 3)]), color);
local stars = [pen.sparkle(i * 47 % 480, 12 + i * 37 % 100, 3 + i % 4, c.lemon) for i in std.range(1, 14)];

local backdrops = {
  garden: [
    wall(['#4FB8FA', '#D8F6FF']),
    spread(s.cloud, [[70, 56, 0.8], [270, 44, 0.55], [450, 70, 0.7]]),
    flat('M0 120Q80 80 170 116T340 104T480 110V150H0Z', '#9BDE8A'),
    [at(x * 24, 146, s.paling, 0.8) for x in std.range(0, 20)],
    floor('#93DC58', chequer('#A8E868')),
  ],
  kitchen: [
    wall(['#FFC878', '#FFEFC8']),
    flat(std.join('', [box(x * 48, 70, 20, 140) for x in std.range(0, 10)]), c.white, 0.3),
    floor(c.cream, chequer('#FF8A78')),
  ],
  frost: [
    wall(['#5F9FF0', '#D8F6FF']),
    flat('M0 130L60 70L110 116L190 50L270 120L330 80L400 124L450 70L480 100V150H0Z', '#EAF8FF'),
    flat(pen.dots([[i * 53 % 480, i * 31 % 120] for i in std.range(1, 22)], 2.5), c.white),
    floor('#E0F6FF', chequer('#B4E4FA')),
  ],
  attic: [wall(['#27286E', '#7A5AC8']), stars, pen.glow(250, 50, 70, '#B8A8FF'), at(250, 48, p.moon(), 0.6), floor('#5560C8', chequer('#6672DA'))],
};

local furniture = {
  garden: [spread(s.bush('#4DB84E'), [[30, 162, 0.8]]), spread(s.toadstool, [[110, 178, 0.8], [455, 186, 0.7]]), spread(s.daisy, [[60, 194, 1], [160, 190, 0.9]])],
  kitchen: [at(56, 176, s.cake), at(146, 170, s.cup, 0.8), at(452, 166, s.jar(c.red))],
  frost: [spread(s.fir, [[36, 164, 1], [456, 160, 0.9]]), at(100, 180, s.lolly(c.pink), 0.8, -8), at(152, 186, s.iceCube, 0.7)],
  attic: [at(52, 182, s.books), at(50, 131, s.candle, 0.8), at(130, 184, s.block(c.orange), 0.9), at(456, 176, s.block(c.green), 0.8)],
};
local natives = { garden: ['pea', 'dustBunny', 'cucumber'], kitchen: ['lemon', 'sauceSlime', 'tinCan'], frost: ['sprayBottle', 'windupMouse', 'snowball'], attic: ['moth', 'vacuum', 'laundryBasket'] };

// In the order of the roster's dungeons.
local dungeonFurniture = [
  spread(s.catnip, [[40, 170, 0.9], [120, 166, 0.8], [210, 172, 1], [80, 200, 1], [165, 204, 1], [460, 196, 1]]),
  [spread(s.bush('#2F9448'), [[40, 156, 1.1], [220, 156, 0.9]]), spread(s.parcel, [[80, 186, 1], [150, 190, 0.8], [104, 134, 0.7], [462, 190, 0.8]])],
  [at(q[0], q[1], s.jar(q[2])) for q in [[40, 176, c.red], [96, 184, c.green], [152, 174, c.gold], [210, 186, c.orange]]],
  [[at(q[0], q[1], s.block(q[2])) for q in [[50, 186, c.red], [98, 186, c.green], [72, 142, c.gold]]], at(190, 160, p.chest(c.blue), 0.8)],
  [at(40, 166, s.fir), [at(q[0], 184, s.lolly(q[1]), 0.9, q[2]) for q in [[104, c.pink, -10], [156, c.gold, 4], [208, c.mint, 12]]]],
  [
    pen.solid('M-10 150' + std.repeat('q20-18 40 0t40 0', 7) + 'V220H-10Z', '#4FC0F5'),
    spread(p.bubble, [[40, 140, 0.6], [86, 160, 0.44], [150, 130, 0.3], [206, 156, 0.52], [240, 70, 0.26], [456, 60, 0.34]]),
  ],
];

local foe(id, x, y, scale) = [flat(pen.oval(x, y + 45 * scale, 36 * scale, 7 * scale), c.night, 0.2), at(x, y, foes[id], scale)];
local banner(parts) = pen.picture(960, [0, 0, 480, 200], parts);

{
  ['Banner/theme_' + theme.id + '.svg']:
    local ids = natives[theme.id];
    banner([backdrops[theme.id], furniture[theme.id], foe(ids[0], 232, 150, 0.75), foe(ids[2], 392, 130, 1.1), foe(ids[1], 304, 156, 0.75)])
  for theme in roster.themes
} + {
  ['Banner/dungeon_' + (i + 1) + '.svg']:
    local dungeon = roster.dungeons[i];
    banner([backdrops[dungeon.theme], dungeonFurniture[i], pen.glow(356, 100, 120, c.white), foe(dungeon.boss, 356, 104, 1.75)])
  for i in std.range(0, std.length(roster.dungeons) - 1)
}
