// The title picture and the logo. The picture fills the tallest screens; a 16:9 one loses 105 from its top and bottom.
local cast = import 'cast.libsonnet';
local foes = import 'foes.libsonnet';
local pen = import 'pen.libsonnet';
local p = import 'props.libsonnet';
local scenery = import 'scenery.libsonnet';

local c = pen.colors;
local at = pen.at, both = pen.both, flat = pen.flat, line = pen.line, inked = pen.inked, solid = pen.solid, oval = pen.oval;
local spread = scenery.spread;

local hero(id, x, y, scale, turn=0, facing=1) = [
  flat(oval(x, y + 118 * scale, 62 * scale, 14 * scale), '#1F5A2A', 0.3),
  at(x, y, pen.stretched(facing, 1, pen.bold(cast[id].figure, 2)), scale, turn),
];
local foe(id, x, y, scale, turn) = at(x, y, foes[id], scale, turn);

local sky = [
  pen.falling(pen.box(270, 380, 540, 760), ['#2C7FE8', '#4FB8FA', '#A5E9FF', '#FFF1C4']),
  pen.rays(270, 440, 900, 16, c.white, 0.13),
  pen.glow(270, 460, 260, '#FFF8C8'),
  spread(scenery.cloud, [[30, 84, 1.3], [500, 70, 1.2], [520, 420, 1.3], [20, 450, 1.2], [400, 520, 0.8], [130, 540, 0.7]]),
  [pen.sparkle(q[0], q[1], q[2]) for q in [[160, 430, 10], [392, 400, 12], [360, 470, 7], [190, 500, 6], [300, 50, 8]]],
];

local land = [
  flat('M0 640Q70 570 160 630T340 620T540 600V800H0Z', '#8FD8C0'),
  at(56, 596, pen.flipped(foes.dinoScratcher), 1.9, 4),
  foe('magicPenguin', 472, 584, 1.6, -12),
  solid('M-20 650Q80 620 200 690H340Q460 620 560 650V900H-20Z', '#6CC85A'),
  at(270, 716, pen.bold(scenery.tower), 0.82),
  foe('moth', 130, 468, 0.62, -16),
  foe('dustBunny', 176, 640, 0.6, -22),
  foe('cucumber', 372, 646, 0.72, 14),
  solid('M-20 720Q270 672 560 720V1200H-20Z', '#93DC58', [
    pen.falling(pen.box(270, 950, 580, 500), ['#B8EE6A', '#7FD44C', '#3F9F4A']),
    flat('M248 690H292C310 800 470 900 440 1200H100C70 900 230 800 248 690Z', '#FBE3AC'),
    [at(q[0], q[1], p.pawMark(0, 0, 0.26, '#E2BC7C'), 1, q[2]) for q in [[250, 990, -10], [292, 1030, 10], [248, 1076, -10], [294, 1124, 10]]],
  ]),
  spread(scenery.bush('#4DB84E'), [[160, 712, 0.7], [386, 712, 0.75]]),
];

local squad = [
  hero('014_selachi', 68, 716, 0.5, -5),
  hero('012_tepes', 476, 716, 0.5, 5, -1),
  hero('005_cecilia', 166, 738, 0.54, -3),
  hero('036_leo', 378, 738, 0.54, 3, -1),
  hero('013_nepe', 104, 842, 0.72, -4),
  hero('022_neel', 440, 842, 0.72, 4, -1),
  hero('048_lucrecia', 274, 826, 0.9),
];

local foreground = [
  spread(scenery.daisy, [[24, 940, 1], [92, 984, 0.9], [454, 982, 0.9], [520, 930, 1]]),
  foe('pea', 44, 1014, 0.9, 12),
  foe('windupMouse', 496, 1012, 0.9, -12),
  spread(scenery.bush('#2F9448'), [[30, 1100, 1.3], [516, 1098, 1.3]]),
  spread(scenery.bush('#237A45'), [[70, 1180, 1.8], [480, 1180, 1.8]]),
];

// Each letter is the path of a fat brush, standing on y = 0: [x, y, turn, path].
local letters = [
  [-172, 22, -7, 'M-27-84L0 0L27-84'],
  [-114, 14, -4, 'M-19-25H19C20-58-20-58-20-25C-20 0 4 4 16-4'],
  [-65, 10, -2, 'M0-82V-10Q0 0 7 0'],
  [-1, 8, 0, 'M-30 0V-46M-30-30C-26-52 0-54 0-30V0M0-30C4-52 30-54 30-30V0'],
  [142, 14, 4, 'M-10 0V-46M-10-26Q-6-48 14-46'],
  [190, 21, 7, 'M18-46V0M18-24C18-56-20-56-20-24C-20 8 18 8 18-24'],
];
local brushed(dy, color, width) = [at(letter[0], letter[1] + dy, line(letter[3], color, width), 1, letter[2]) for letter in letters];
local catLetter = at(82, -14, [
  both(solid('M6-28L30-46Q38-26 32-8Z', c.white, flat('M17-27L27-36Q31-27 28-18Z', c.pink), 2)),
  solid(oval(0, 2, 36, 33), c.white, flat(oval(-24, -22, 22, 18), c.orange)),
  both([flat(oval(14, 1, 5, 7), c.ink), flat(oval(23, 13, 6, 3.5), c.pink), line('M0 10Q2 19 8 15', c.ink, 2.5)]),
  flat(pen.dots([[-15.5, -2], [12.5, -2]], 2), c.white),
  inked('M-3 8H3L0 11Z', c.pink, 1.5),
], 1, 5);
local logo = pen.bold(pen.bold([
  pen.rod('M-168 60Q-60 34 60 50T176 52', c.pink, 5),
  at(-178, 60, pen.flipped(p.yarn()), 0.42),
  at(190, 54, pen.flipped(p.fish(c.blue)), 0.46, -8),
  [at(q[0], q[1], p.leaf('#5FD470'), 0.4, q[2]) for q in [[-20, -62, -35], [4, -66, 20]]],
  brushed(6, c.ink, 30),
  brushed(0, c.ink, 30),
  brushed(5, '#E0701A', 21),
  brushed(0, '#FFB52E', 21),
  brushed(-2, '#FFD84A', 15),
  at(-2, 0, brushed(-4, '#FFF6B8', 4)),
  catLetter,
  at(176, -66, p.paw(c.pink), 0.36, 20),
], 3), 5, c.white);

{
  'Title/title_picture.svg': pen.picture(1080, [0, 0, 540, 1170], [sky, land, squad, foreground]),
  'Title/title_logo.svg': pen.picture(1000, [-240, -128, 490, 245], logo),
}
