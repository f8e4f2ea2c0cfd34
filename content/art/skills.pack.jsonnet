// Each hero's two skills: its weapon for the normal attack, and a scene of its ultimate.
local cast = import 'cast.libsonnet';
local palette = import 'palette.libsonnet';
local pen = import 'pen.libsonnet';
local p = import 'props.libsonnet';
local symbols = import 'symbols.libsonnet';
local tiles = import 'tiles.libsonnet';

local c = pen.colors;
local tones = palette.tones {
  night: ['#8F9CFF', '#4348B8', '#27286E'],
  blood: ['#FF7A8A', '#B82448', '#6E1634'],
  pink: ['#FFE0EC', '#FF8FB8', '#D9578C'],
  teal: ['#B4FFE6', '#35C9B0', '#1F8F8A'],
};
local at = pen.at, flat = pen.flat, line = pen.line, circle = pen.circle;

// `behind` is light and motion, left without an outline; `attack` is what the normal attack shows.
local skills(tone, attack, behind, ultimate) = { tone: tones[tone], attack: attack, behind: behind, ultimate: ultimate };
local wielded(id, length) = at(0, 0, at(0, length / 2 - 16, cast[id].weapon), 100 / length, 40);
local rings(x, y, radii) = [line(circle(x, y, radius), c.white, 4, 0.8) for radius in radii];
local streak(d) = flat(d, c.white, 0.85);
local confetti = [
  at(q[0], q[1], flat(pen.box(0, 0, 9, 5), q[2]), 1, q[0] * 7)
  for q in [[-34, 22, c.red], [-20, 36, c.lemon], [32, 30, c.pink], [38, 14, c.lemon], [-36, -32, c.white], [24, -38, c.red], [14, 38, c.white]]
];

local heroes = {
  '048_lucrecia': skills('blue', at(0, 0, p.cork, 1.3, 45), confetti, [
    at(0, 26, p.burst(), 0.42),
    [at(q[0], q[1], p.cork, 0.56, 180 + q[0] * 1.5) for q in [[-26, -3], [26, -3], [0, -21]]],
  ]),
  '013_nepe': skills('orange', wielded('013_nepe', 118), rings(0, 0, [36, 46]), [
    pen.ball(0, 0, 28, c.blue),
    pen.ball(0, 0, 22, c.steel),
    pen.ball(0, 0, 7, c.red),
    at(24, -24, p.burst(), 0.34),
  ]),
  '022_neel': skills('teal', at(0, 0, p.milk, 1, 20), [], [
    at(0, -17, p.cloud(inside=p.heartMark(0, 0, 0.34, '#3ECF7A')), 0.82),
    [at(q[0], q[1], p.drop(c.white), 0.27) for q in [[-25, 20], [0, 29], [25, 20]]],
  ]),
  '005_cecilia': skills('purple', p.yarn(), line('M-46-18H-28M-46 0H-32M-46 18H-28', c.white, 5), [at(8, 2, pen.flipped(p.yarn()), 0.86), at(32, -29, p.star(), 0.26)]),
  '046_salem': skills('orange', at(-6, 6, at(-30, 104, cast['046_salem'].weapon), 0.66, 22), pen.around(3, streak('M-34-24A42 42 0 0 1 36-22A60 60 0 0 0-34-24Z')), [
    pen.around(3, pen.solid('M-4-8C-8-34 18-44 36-30C18-30 10-20 8-2Z', '#DDD0FF', depth=2)),
    pen.ball(0, 0, 11, '#7B3FB0'),
  ]),
  '012_tepes': skills('blood', wielded('012_tepes', 130), flat(circle(0, -6, 31), c.lemon), [at(-25, -26, p.bat(c.coal), 0.34, -20), at(27, -24, p.bat(c.coal), 0.3, 20), at(0, 14, p.bat(), 0.84)]),
  '014_selachi': skills('yellow', at(0, 0, p.fish(), 1, 20), [], at(0, 6, symbols.shark.parts, 0.98)),
  '016_teru': skills('blue', at(-3, 0, p.note(c.gold)), [], [at(-4, 14, p.trumpet, 0.8, -24), at(-20, -23, p.note(c.white), 0.36), at(8, -29, p.note(c.pink), 0.24, 14)]),
  '036_leo': skills('red', wielded('036_leo', 140), [pen.turned(turn, streak('M-60 6Q0-22 60 6Q0-6-60 6Z')) for turn in [20, 70, 215]], [at(-8, 6, p.burst(c.gold, c.white), 0.5), at(0, 0, p.sword(width=14), 0.8, 45)]),
  '038_greg': skills('green', at(0, 3, p.hammer('#A8AEBB'), 0.88, 35), [], [
    at(-10, 14, p.burst(), 0.8),
    pen.solid('M-56 34L-24 28L-10 38L8 28L56 34V56H-56Z', c.leather),
    at(8, -4, p.hammer('#A8AEBB'), 0.68, 250),
  ]),
  '043_mikel': skills('yellow', at(0, 0, p.glove(), 0.95, 70), [], [at(-14, 24, p.flame(), 0.62, 210), at(8, -11, p.glove(), 0.7, 30)]),
  '044_pamela': skills('pink', symbols.bubble.parts, [], [
    at(-2, 3, p.bubble, 0.86),
    at(0, 5, [pen.solid(pen.puff(0, 0, 15, 8), '#A98BE8', depth=2), pen.both(line('M3-5L9 1M9-5L3 1', c.ink, 2)), flat(circle(0, 7, 2.5), c.ink)], 1.1, 20),
    at(30, -30, p.bubble, 0.24),
  ]),
  '047_yarka': skills('green', symbols.bow.parts, pen.turned(45, streak('M0-62Q34-20 26 50Q18-10 0-30Q-18-10-26 50Q-34-20 0-62Z')), [
    [at(q[0], q[1], p.arrow(fletch=c.white), 0.34, 45) for q in [[-24, -24], [24, 24]]],
    at(0, 0, p.arrow(c.gold), 0.92, 45),
  ]),
  '050_arzen': skills('night', wielded('050_arzen', 135), [streak('M-14-30L30-62L62-30L18 10Z'), pen.sparkle(-32, -30, 8)], [at(-15, 15, p.shield('#4A63D8', c.lemon), 0.58), at(11, -9, p.star(), 0.62, 15)]),
  '052_saya': skills('teal', at(2, 34, cast['052_saya'].weapon, 1.1, 8), line('M-40 30Q-50-30 0-38T38 20', c.white, 4, 0.7), [at(0, 2, p.blossom(), 0.8), at(-29, -27, p.blossom(c.white), 0.3), at(28, 27, p.heart(), 0.3)]),
  '052_hyur': skills('night', symbols.moon.parts, [pen.sparkle(-28, -28, 9), pen.sparkle(6, 36, 6)], [at(0, 0, symbols.comet.parts, 0.84), at(28, 27, p.cross('#7BE84A'), 0.28)]),
};

local card(tone, parts) = pen.square(tiles.card(tone, parts), 256);

pen.icons('skill/skill_', heroes, function(hero) card(hero.tone, [hero.behind, pen.bold(hero.ultimate)]))
+ pen.icons('skill/attack_', heroes, function(hero) card(hero.tone, at(0, 0, pen.bold(hero.attack), 0.76)))
