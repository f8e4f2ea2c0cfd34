// The game's vocabulary of small pictures. Each has the tone of the tile that it stands out on.
local pen = import 'pen.libsonnet';
local p = import 'props.libsonnet';

local c = pen.colors;
local solid = pen.solid, ball = pen.ball, flat = pen.flat, line = pen.line, inked = pen.inked, rod = pen.rod, shine = pen.shine;
local at = pen.at, both = pen.both, box = pen.box, circle = pen.circle, oval = pen.oval;

local on(tone, parts) = { tone: tone, parts: parts };
local rising(parts) = [at(-7, -4, parts, 0.88), at(28, 24, pen.bold(p.pointer('#7BE84A'), 3), 0.52)];
local sinking(parts) = [at(-7, -4, parts, 0.88), at(28, 24, pen.bold(p.pointer('#FF5252'), 3), 0.52, 180)];
local sword = at(0, 0, p.sword(), 0.95, 45);
local boot = [
  solid('M-22-34H12V0Q42 4 43 26V34H-26Q-30 0-22-34Z', '#F0703C', line('M12 2L4 10M22 5L15 14', c.white)),
  solid(box(-5, -35, 44, 15, 6), c.cream, depth=3),
  solid(box(8, 36, 74, 11, 5), c.cream, depth=2),
  at(-28, -2, pen.flipped(p.wing()), 0.45),
];
local target = [ball(0, 0, 42, c.red, [flat(circle(0, 0, 30), c.white), flat(circle(0, 0, 19), c.red), flat(circle(0, 0, 8), c.white)])];
local clock = [ball(0, 4, 40, c.orange), inked(circle(0, 4, 29), c.white), line('M0-15V4L14 12', c.ink, 5), inked(box(0, -41, 20, 10, 4), c.orange)];
local skull(color) = [
  solid('M-32-14L-36-44L-14-32Q0-36 14-32L36-44L32-14C46 8 36 22 22 26V38Q0 46-22 38V26C-36 22-46 8-32-14Z', color),
  both([flat(oval(16, 2, 10, 11), c.ink), line('M7 31V40')]),
  flat('M0 14L5 22H-5Z', c.ink),
];
local spiral = 'M0 0A6 6 0 0 1 12 0A14 14 0 0 1-16 0A22 22 0 0 1 28 0A30 30 0 0 1-32 0A36 36 0 0 1 10-35';
local coinStack(x, y, count) = [solid(box(x, y - 11 * i, 44, 14, 7), c.gold, depth=3) for i in std.range(0, count - 1)];
local catFace(fur) = [
  both([solid('M10-26L38-43Q45-24 39-4Z', fur, depth=2), flat('M22-25L35-33Q38-24 36-16Z', c.pink)]),
  solid(oval(0, 6, 45, 36), fur, line('M0-30V-17M-11-29L-9-20M11-29L9-20', '#D96F1A', 5)),
  both([flat(oval(19, 4, 6, 8), c.ink), flat(oval(30, 18, 7, 4), c.pink), line('M0 14Q2 25 10 20', c.ink, 2.5)]),
  flat(pen.dots([[-21, 1], [17, 1]], 2.5), c.white),
  inked('M-4 11H4L0 15Z', c.pink, 1.5),
];
local dizzyFace = catFace('#FFA63D')[0:2] + [
  both([line('M13-3L26 10M26-3L13 10', c.ink, 3.5), line('M0 23Q5 18 9 25', c.ink, 2.5)]),
  inked('M-4 11H4L0 15Z', c.pink, 1.5),
  at(22, -17, solid(box(0, 0, 26, 10, 4), c.cream), 1, 25),
];
local zed = 'M-14-14H14L-14 14H14';
local speech(inside) = solid('M-26-38H26Q44-38 44-20V4Q44 22 26 22H-4L-26 42V22Q-44 22-44 4V-20Q-44-38-26-38Z', c.white, inside);

{
  // Arms and armour.
  sword: on('red', sword),
  swords: on('red', both(at(0, 0, p.sword(width=9), 0.92, 42))),
  shield: on('yellow', p.shield()),
  armor: on('blue', [
    solid('M-16-36Q0-24 16-36L32-28L28 6L32 36Q0 48-32 36L-28 6L-32-28Z', c.steel, [line('M0-28V20', c.ink, 2, 0.4), inked(box(0, 22, 80, 11), c.leather, 2)]),
    inked(box(0, 22, 15, 15, 3), c.gold),
    both(solid('M20-36Q48-38 47-8Q26-6 20-36Z', c.iron, depth=3)),
  ]),
  hammer: on('orange', at(0, 3, p.hammer(), 0.88, 35)),
  fist: on('yellow', at(0, 0, p.glove(), 1, 20)),
  arrows: on('green', [at(x * 22, std.abs(x) * 4, p.arrow(), 0.78, x * 16) for x in [-1, 1, 0]]),
  bow: on('green', [at(0, 0, p.bow(), 0.85, 135), at(0, 0, p.arrow(), 0.9, 45)]),
  pierce: on('blue', [at(0, 0, pen.stretched(1, 0.5, target), 0.9, 45), rod('M-38 38L-16 16M0 0L24-24', c.wood, 5), solid('M44-44L34-12L26-26L12-34Z', c.steel, depth=3)]),
  bounce: on('purple', [rod('M-42-26Q-22-14-14 36Q-6 0 14-12', c.white, 5), at(-14, 36, inked(pen.star(0, 0, 12, 6), c.lemon)), at(25, -21, p.yarn(), 0.52)]),
  bomb: on('orange', [rod('M14-20Q20-38 32-32', c.paper, 3), at(12, -17, inked(box(0, 0, 22, 16, 3), c.iron), 1, 32), ball(-6, 11, 34, '#554C74'), shine('M-29 6Q-27-8-14-13', 5), at(34, -33, p.burst(), 0.32)]),
  burst: on('red', p.burst()),
  crit: on('purple', [p.burst(c.red, c.gold), rod('M2-22L0 4M-1 21V21.1', c.white, 8)]),
  target: on('blue', [target, at(19, -19, p.arrow(fletch=c.green), 0.52, 225)]),
  range: on('green', [line(circle(0, 0, 27), c.ink, 12), line(circle(0, 0, 27), c.white, 6), pen.around(4, at(0, -34, pen.bold(p.pointer(c.gold), 3), 0.33)), ball(0, 0, 10, c.red)]),
  thorns: on('green', [inked(pen.star(0, 0, 49, 10, 0.55), c.cream), at(0, 2, p.shield('#3F9147', c.wood), 0.7)]),
  whirl: on('blue', at(2, 3, rod(spiral, c.white, 7), 1.15)),
  // A funnel of wind that narrows as it twists down, with leaves caught up in it.
  whirlwind: on('blue', [
    solid('M-44-32Q0-48 44-32Q36-14 20-6Q6 4 10 18Q8 32-2 42Q0 28-8 20Q-22 8-24-6Q-30-20-44-32Z', '#F2FCFF', [
      line('M-40-30Q0-20 40-32', '#5DB8EC', 4),
      line('M-26-10Q2-2 24-10', '#5DB8EC', 4),
      line('M-10 10Q6 16 12 8', '#5DB8EC', 3.5),
      line('M-4 28Q2 32 6 26', '#5DB8EC', 3),
    ]),
    at(38, -4, p.leaf('#7BE84A'), 0.3, 70),
    at(-34, 14, p.leaf(c.gold), 0.26, -50),
  ]),

  // Health and growth.
  heart: on('green', p.heart()),
  heal: on('blue', [p.cross(), pen.sparkle(32, -32, 13), pen.sparkle(-33, 32, 9)]),
  regen: on('green', [at(-5, -3, p.heart(c.pink), 0.92), at(27, 25, pen.bold(p.cross('#7BE84A'), 3), 0.46)]),
  revive: on('blue', [both(at(28, -2, p.wing(), 0.48)), at(0, 14, p.heart(), 0.66), rod(oval(0, -32, 19, 7), c.gold, 4)]),
  grow: on('orange', [at(-4, 16, p.leaf(), 0.55, -55), at(14, -12, p.pointer('#7BE84A'), 0.82), solid('M-40 44Q0 8 40 44Z', c.leather)]),
  atk_up: on('red', rising(pen.flipped(at(0, 0, p.sword(), 0.95, -45)))),
  atk_down: on('purple', sinking(sword)),
  def_up: on('blue', rising(p.shield(c.orange))),
  arm_up: on('blue', rising(p.shield(c.steel))),
  arm_down: on('purple', sinking(p.shield(c.steel, mark=line('M4-40L-8-14L8 0L-4 26', c.ink, 4)))),
  mr_up: on('blue', rising([p.moon(), at(26, -18, p.star(c.white), 0.32)])),
  mr_down: on('purple', sinking([p.moon(), line('M-30-30L30 30', c.ink, 6)])),
  def_down: on('purple', sinking(p.shield(c.iron, mark=line('M4-40L-8-14L8 0L-4 26', c.ink, 4)))),
  speed_up: on('green', rising(boot)),
  boot: on('green', at(3, 0, boot)),
  haste: on('orange', [at(x, 0, solid('M-20-36H2L26 0L2 36H-20L4 0Z', if x > 0 then c.white else c.lemon)) for x in [-20, 18]]),
  wing: on('blue', p.wing()),
  clock: on('blue', clock),
  hourglass: on('purple', [
    solid('M-26-36H26Q26-10 6 0Q26 10 26 36H-26Q-26 10-6 0Q-26-10-26-36Z', '#E9F8FF', flat('M-24-18H24L2 2V18L28 36H-28L-2 18V2Z', c.gold), 3),
    [solid(box(0, y, 68, 12, 6), c.wood, depth=3) for y in [-39, 39]],
  ]),
  bolt: on('blue', p.bolt()),
  magnet: on('blue', at(0, 0, solid('M-38-36H-13V4A13 13 0 0 0 13 4V-36H38V4A38 38 0 0 1-38 4Z', c.red, inked(box(0, -30, 90, 26), c.steel)), 0.95, 30)),
  clover: on('yellow', [rod('M0 0Q4 30 20 44', '#3F9147', 4), at(0, -4, pen.around(4, at(0, -21, pen.bold(p.heart(c.green)), 0.5)), 1, 40)]),
  eye: on('purple', solid('M-47 0Q0-56 47 0Q0 56-47 0Z', c.white, [inked(circle(0, 0, 24), c.gold), flat(oval(0, 0, 7, 19), c.ink), flat(circle(-10, -10, 5), c.white)], 3)),

  // Elements and afflictions.
  fire: on('purple', p.flame()),
  snow: on('blue', [pen.around(6, line('M0 0V-41M-11-35L0-24L11-35', c.ink, 12)), pen.around(6, line('M0 0V-41M-11-35L0-24L11-35', '#E6FAFF', 6))]),
  drop: on('yellow', p.drop(c.blue)),
  poison: on('green', p.drop(c.purple, at(2, 15, skull(c.white), 0.42))),
  skull: on('purple', skull(c.cream)),
  fang: on('purple', [solid('M-45-24Q0-8 45-24Q40 30 0 30T-45-24Z', '#C4284A'), both(solid('M10-17L34-20Q33 6 22 20Q12 4 10-17Z', c.white, depth=3)), at(24, 35, p.drop(c.red), 0.27)]),
  bat: on('red', p.bat()),
  stun: on('purple', [rod(oval(0, 2, 38, 19), c.white, 4), at(-27, -16, p.star(), 0.42, -15), at(30, -12, p.star(), 0.36, 20), at(2, 20, p.star(), 0.56)]),
  sleep: on('purple', [at(-18, 20, rod(zed, c.white, 8), 1.2, -10), at(24, -22, rod(zed, c.ice, 8), 0.9, 10)]),
  slow: on('blue', [
    rod('M30-2L26-22M38-2L43-20', '#C5E86C', 2),
    solid('M-46 36Q-30 22 18 22Q18-8 34-8Q48-8 46 14Q44 36 26 36Z', '#C5E86C'),
    ball(-11, -1, 30, c.orange, at(-11, -1, line(spiral, c.ink, 4), 0.62)),
    flat(circle(37, 4, 3), c.ink),
  ]),
  snare: on('red', pen.turned(-40, [rod(box(-23, 0, 42, 28, 14), c.steel, 7), rod(box(23, 0, 42, 28, 14), c.steel, 7), rod('M-14 0H14', c.iron, 8)])),
  silence: on('purple', [speech([]), rod('M-14-22L14 6M14-22L-14 6', c.red, 7)]),
  taunt: on('yellow', pen.turned(12, pen.around(4, rod('M12-38Q12-12 38-12', c.red, 10)))),

  // What the heroes fight with.
  star: on('purple', p.star()),
  bubble: on('purple', [at(-7, 7, p.bubble, 0.88), at(30, -29, p.bubble, 0.38)]),
  note: on('yellow', p.note()),
  trumpet: on('blue', at(-2, 4, p.trumpet, 0.95, -22)),
  yarn: on('purple', p.yarn()),
  fish: on('blue', at(0, 2, p.fish(), 1, 20)),
  shark: on('yellow', [
    both(solid('M28 14L47 34L30 36Z', '#3D8FD1', depth=2)),
    solid('M0-47C26-34 38 4 34 40H-34C-38 4-26-34 0-47Z', '#3D8FD1', flat('M0-24C20-16 30 10 26 44H-26C-30 10-20-16 0-24Z', c.white)),
    solid('M0-13Q22-6 21 26Q0 36-21 26Q-22-6 0-13Z', '#B42F46', [inked('M-24 0L-13 10L-10-4L-4 6L0-8L4 6L10-4L13 10L24 0L0-24Z', c.white, 1.5), inked('M-22 28L-14 17L-8 27L0 18L8 27L14 17L22 28L0 40Z', c.white, 1.5)], 1),
    both(flat(circle(16, -22, 3.5), c.ink)),
    solid('M-46 44Q-44 30-32 36Q-22 28-12 38Q0 30 12 38Q22 28 32 36Q44 30 46 44Z', c.ice, depth=2),
  ]),
  milk: on('green', at(0, 0, p.milk, 1, 14)),
  comet: on('purple', [solid('M-32 0Q0-30 30-45L20-26L46-36L32-14L45-16Q24 14 0 34Z', c.ice, line('M-6-6L18-24M4 8L26-10', c.white, 4)), at(-16, 15, p.star(), 0.64, -15)]),
  moon: on('purple', [p.moon(), at(26, -18, p.star(c.white), 0.32)]),
  blossom: on('green', at(0, 2, p.blossom(), 1.15)),
  lantern: on('purple', [
    rod('M-13-28Q0-58 13-28', c.iron, 3),
    solid('M-20-22H20Q36 6 20 34H-20Q-36 6-20-22Z', c.lemon, at(0, 8, p.flame(), 0.42)),
    [solid(box(0, y, 48, 12, 5), c.red, depth=3) for y in [-25, 38]],
  ]),
  crown: on('red', p.crown()),
  paw: on('yellow', p.paw(c.pink)),
  cat: on('blue', catFace('#FFA63D')),
  dizzy: on('blue', dizzyFace),

  // Treasure.
  coin: on('green', p.coin),
  coins: on('green', [coinStack(-2, 6, 4), coinStack(-24, 34, 3), at(20, 17, p.coin, 0.62)]),
  gem: on('purple', [p.jewel('#4FD0FF'), pen.sparkle(-24, -22, 12)]),
  exp: on('purple', [solid(pen.puff(0, 0, 38, 10), '#45C8F5'), flat(circle(0, 0, 30), '#2A8FE0'), at(0, -2, p.star(c.lemon), 0.62)]),
  chest: on('blue', p.chest()),
  chest_open: on('blue', [
    solid('M-38 0L-44-30Q-44-43-30-43H30Q44-43 44-30L38 0Z', c.wood, flat('M-30 0L-34-33H34L30 0Z', '#6B3A20')),
    [at(q[0], q[1], p.coin, 0.34) for q in [[-8, -16], [-24, -4], [24, -5], [-2, -2]]],
    at(14, -16, p.jewel('#4FD0FF'), 0.36, 15),
    p.chestBase(c.wood, c.gold),
    solid(box(0, 9, 20, 18, 6), c.gold, depth=3),
  ]),
  box: on('green', p.parcel('#DDA665', p.pawMark(0, 21, 0.34, c.leather), c.white)),
  box_rare: on('yellow', [p.parcel(c.purple, at(0, 21, p.star(), 0.38), c.gold), pen.sparkle(-39, -28, 10, c.lemon), pen.sparkle(40, -20, 8, c.lemon)]),
  gift: on('blue', [
    at(0, -30, p.bowTie(c.gold), 0.62),
    solid(box(0, 18, 68, 50, 6), c.red, inked(box(0, 18, 16, 60), c.gold, 2)),
    solid(box(0, -10, 82, 20, 5), c.red, inked(box(0, -10, 16, 30), c.gold, 2), 3),
  ]),
  ticket: on('purple', pen.turned(-18, solid('M-43-26H43V-9A9 9 0 0 0 43 9V26H-43V9A9 9 0 0 0-43-9Z', '#59D0F0', [
    line('M20-20V-14M20-3V3M20 14V20', c.ink, 2.5),
    flat('M-26-15L-8 0L-26 15ZM-8-15L10 0L-8 15Z', c.white),
  ]))),
  key: on('purple', pen.turned(-45, [rod('M0-8V46M0 42H15M0 28H12', c.gold, 8), ball(0, -26, 22, c.gold), inked(circle(0, -28, 8), c.leather)])),
  dice: on('red', pen.turned(14, [solid(box(0, 0, 74, 74, 17), c.white), flat(pen.dots([[-19, -19], [19, -19], [-19, 19], [19, 19]], 7), c.ink), flat(circle(0, 0, 8), c.red)])),
  roulette: on('green', [
    ball(0, 3, 43, c.gold),
    inked(circle(0, 3, 34), c.white),
    pen.rays(0, 3, 34, 4, c.red, 1),
    ball(0, 3, 8, c.gold),
    inked('M-10-46H10L0-24Z', c.blue),
  ]),
  card: on('orange', [at(-14, 2, solid(box(0, 0, 50, 72, 8), c.blue), 1, -16), at(13, 0, [solid(box(0, 0, 52, 74, 8), c.cream), at(0, 0, p.star(), 0.44)], 1, 12)]),
  trophy: on('blue', [
    both(rod('M24-30H40Q42-2 16 2', c.gold, 4)),
    solid('M-29-42H29Q30 6 7 14V28H-7V14Q-30 6-29-42Z', c.gold, p.pawMark(0, -18, 0.33, '#E0921A')),
    solid(box(0, 36, 52, 18, 5), c.leather, depth=3),
  ]),

  // Places and chores.
  tower: on('blue', [
    solid('M-22-14H22L27 46H-27Z', c.paper, line('M-26 2H-12M10 12H26M-26 22H-18', c.tan)),
    solid('M-32-10L-30-46L-12-33H12L30-46L32-10Q0-2-32-10Z', c.red),
    both(flat(oval(12, -20, 3.5, 5), c.lemon)),
    inked('M-11 46V30A11 11 0 0 1 11 30V46Z', c.leather),
    inked(circle(0, 7, 5), c.ice, 2),
  ]),
  map: on('green', solid('M-44-30L-15-39L15-30L44-39V30L15 39L-15 30L-44 39Z', c.paper, [
    flat('M-15-39L15-30V39L-15 30Z', c.tan, 0.55),
    flat(pen.puff(-28, -14, 9, 5), c.green),
    line('M-32 22L-25 16M-16 13L-8 14M1 13L7 7', c.leather, 4),
    line('M14-20L32-2M32-20L14-2', c.red, 7),
  ], 3)),
  tent: on('blue', [rod('M0-24V-45', c.wood, 2), inked('M2-46L22-40L2-33Z', c.red), solid('M0-28Q20 14 47 38H-47Q-20 14 0-28Z', c.orange, both(flat('M0-28L18 38H32Z', c.cream))), inked('M0 2Q6 26 15 38H-15Q-6 26 0 2Z', '#6B3A20')]),
  bag: on('green', [
    rod('M-14-30Q0-54 14-30', c.leather, 5),
    solid(box(0, 8, 78, 74, 20), '#E08A4A'),
    solid('M-40-12Q-40-32-20-32H20Q40-32 40-12Q38 10 0 12Q-38 10-40-12Z', c.wood),
    solid(box(0, 12, 20, 22, 6), c.gold, depth=3),
    p.pawMark(0, 11, 0.15, c.ink),
  ]),
  anvil: on('orange', [solid('M-47-8H42V8Q18 10 16 22L32 34V43H-26V34L-10 22Q-12 12-22 10Q-42 6-47-8Z', c.iron), at(14, -26, p.hammer(c.gold, c.gold), 0.46, -70), pen.sparkle(-28, -28, 12, c.gold)]),
  book: on('orange', pen.turned(-8, [solid(box(2, 6, 66, 76, 8), c.cream), solid(box(0, -4, 70, 76, 8), c.blue, flat(box(-30, 0, 14, 90), '#2570C2')), p.pawMark(6, -7, 0.44, c.gold)])),
  scroll: on('purple', [solid(box(0, 0, 62, 70), c.paper, line('M-18-14H18M-18 0H18M-18 14H2', c.brown, 4)), [solid(box(0, y, 80, 17, 8), c.sand, depth=3) for y in [-35, 35]], ball(22, 22, 11, c.red)]),
  mail: on('blue', [solid(box(0, 0, 88, 64, 8), c.cream), line('M-41-28L0 6L41-28'), at(0, 6, p.heart(), 0.34)]),
  flag: on('green', [solid('M-26-36Q-8-46 8-36T42-34L32-14L42 6Q24 14 8 4T-26 6Z', c.red, p.pawMark(2, -18, 0.3, c.white)), rod('M-28-38V43', c.wood), ball(-28, -40, 7, c.gold)]),
  lock: on('purple', [rod('M-19-4V-20A19 19 0 0 1 19-20V-4', c.steel, 9), solid(box(0, 18, 70, 52, 12), c.gold), flat(circle(0, 12, 8) + 'M-3 14L-6 32H6L3 14Z', c.ink)]),
  gear: on('blue', [pen.around(8, inked(box(0, -34, 18, 22, 4), '#B8C6DA')), ball(0, 0, 34, '#B8C6DA'), inked(circle(0, 0, 13), c.coal)]),
  broom: on('blue', at(2, -2, [rod('M0-56V10', c.wood), solid('M-11 8H11Q26 30 25 50Q0 58-25 50Q-26 30-11 8Z', c.gold, line('M-9 32L-12 54M9 32L12 54M0 38V56', c.ink, 2)), inked(box(0, 10, 30, 11, 4), c.red)], 0.92, 38)),
  music: on('yellow', p.note(c.blue)),
  speaker: on('yellow', [solid('M-43-15H-24L4-38V38L-24 15H-43Z', c.steel), rod('M18-14Q27 0 18 14M30-28Q48 0 30 28', c.blue, 5)]),
  globe: on('yellow', ball(0, 0, 43, c.blue, inked('M-36-30Q-4-38-6-20Q-22-12-14-2Q2 2-4 18L-16 36Q-26 14-44 0ZM16-44Q10-20 24-16Q10 0 22 16Q36 22 48-6Z', c.green, 2))),
  chat: on('green', speech(flat(pen.dots([[-21, -8], [0, -8], [21, -8]], 6), c.blue))),
}
