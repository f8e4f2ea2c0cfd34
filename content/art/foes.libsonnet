// Every monster and boss, by id, each within 100 by 100.
local chibi = import 'chibi.libsonnet';
local outfits = import 'outfits.libsonnet';
local pen = import 'pen.libsonnet';
local p = import 'props.libsonnet';
local roster = import 'roster.libsonnet';

local c = pen.colors;
local solid = pen.solid, ball = pen.ball, flat = pen.flat, line = pen.line, inked = pen.inked, rod = pen.rod, shine = pen.shine;
local at = pen.at, both = pen.both, box = pen.box, circle = pen.circle, oval = pen.oval;

local glare(y, scale=1) = at(0, y, both([
  inked(oval(12, 0, 9, 10), c.white, 2),
  flat(oval(10, 1, 5, 6.5), '#2B1A26'),
  flat(circle(8.5, -1.5, 2), c.white),
  line('M3-7L21-14', c.ink, 5),
]), scale);
local glowingEyes(y, scale=1) = at(0, y, both(inked('M4 0L23-9Q23 9 12 8Q5 7 4 0Z', c.lemon, 2)), scale);
local grin(y, scale=1) = at(0, y, [inked('M-15-3Q0 2 15-3Q12 13 0 13T-15-3Z', '#7A1F3A', 2.4), both(flat('M3 0L11-1L7 7Z', c.white))], scale);
local feet(color, x=15) = both(solid(oval(x, 41, 11, 7), color, depth=2));
local longEars(color) = both(at(15, -26, solid(oval(0, 0, 9, 22), color, flat(oval(0, 0, 4, 15), c.blush), 2), 1, 12));

local pot(sauce, metal, eyes) = [
  both([rod('M24-4Q38-8 40-22', sauce, 9), rod('M32 18Q46 18 42 28H30', metal, 3)]),
  ball(0, -6, 29, sauce),
  solid('M-35 12H35C46 58-46 58-35 12Z', metal),
  solid(box(0, 14, 80, 9, 4), metal, depth=2),
  solid('M-28 9H26V26A5 5 0 0 1 16 26V20H-8V32A5 5 0 0 1-18 32V20Q-28 20-28 9Z', sauce, depth=2),
  flat(box(0, 7, 46, 8), sauce),
  eyes,
  grin(2, 0.85),
  at(-4, -33, [ball(0, -10, 5, metal), solid('M-28 3Q0-18 28 3Z', metal, depth=2)], 1, -12),
];
local dinosaur(hide, rope, spines, eyes) = [
  [at(q[0], q[1], inked('M-6 5L0-9L6 5Z', spines), 1, q[2]) for q in [[12, -38, 20], [24, -24, 60], [27, -6, 75], [34, 14, 30]]],
  solid('M14 12Q32 26 47 14Q46 40 16 38Z', hide, depth=3),
  [solid(oval(x, 41, 11, 7), hide, flat(pen.dots([[x - 6, 44], [x, 45]], 2.2), c.white), 2) for x in [-10, 16]],
  solid(oval(4, 18, 23, 22), hide, [flat(box(0, 25, 60, 18), rope), line('M-24 16H30M-24 22H30M-24 28H30M-24 34H30', c.ink, 1.5)]),
  rod('M-14 13L-26 17', hide, 5),
  solid('M18-14Q14 10-12 8L-34 4Q-40-2-34-14Z', rope, flat('M14-16Q4 2-38-3V-16Z', '#7A1F3A'), 2),
  inked('M-38-14L-33-4L-27-12L-21-3L-15-12L-9-3L-3-12L2-5L6-14Z', c.white, 1.5),
  solid('M-20-33C-16-50 24-48 24-20Q24-10 12-11H-36C-48-12-48-32-34-33Z', hide, depth=4),
  flat(pen.dots([[-37, -24], [-28, -24]], 2), c.ink),
  at(0, -28, eyes, 0.72),
];
local penguin(coat, hat, trim, top) = [
  at(-41, 2, [rod('M0 22V0', c.coal, 2), solid('M0-26L6-6L0 3L-6-6Z', c.ice, depth=1)], 1, -8),
  both(at(33, 22, solid(oval(0, 0, 8, 17), coat, depth=2), 1, -35)),
  feet(c.orange),
  solid(oval(0, 12, 32, 32), coat, flat('M0-2C10-18 28-8 22 12C30 50-30 50-22 12C-28-8-10-18 0-2Z', c.white)),
  glare(5, 0.85),
  inked('M-9 14Q0 8 9 14L0 23Z', c.orange, 2),
  at(0, 31, p.bowTie(trim), 0.3),
  at(0, -17, [solid('M-17 0L-20-27H20L17 0Z', hat, flat(box(0, -6, 50, 9), trim), 3), solid(box(0, 0, 56, 7, 3), hat, depth=1), top], 1, 5),
];
local shadowOf(boss, fur, marks, cloth, trim) =
  local look = roster.byId[boss.base].look { fur: fur, marks: marks, cloth: cloth, trim: trim, eyes: c.lemon };
  [
    [at(x, 22, p.flame(boss.color, marks), 0.5, x / 2) for x in [-29, 29]],
    at(0, 15, chibi.head(look, outfits[boss.base](look) { mood: 'glowing', mouth: 'fangs' }), 0.54),
  ];

local drawings = {
  dustBunny(it): [
    longEars(it.color),
    solid(pen.puff(0, 14, 31, 11, 1.3), it.color),
    glare(10, 0.95),
    inked(box(0, 29, 10, 9, 2) + 'M0 25V33', c.white, 1.8),
    inked('M-4 20H4L0 25Z', c.pink, 1.5),
  ],
  pea(it): [at(-11, -35, p.leaf('#3F9F3A'), 0.34, -55), at(12, -36, p.leaf('#3F9F3A'), 0.36, 50), feet('#3F9F3A'), ball(0, 7, 35, it.color), glare(4, 1.1), line('M-9 27Q0 18 9 27', c.ink, 4)],
  windupMouse(it): [
    rod('M0-16V-32', c.gold, 4),
    both([rod(oval(9, -38, 8, 6), c.gold, 3), solid(box(31, 32, 13, 28, 6), c.gold, depth=2), ball(30, -13, 17, it.color, flat(circle(30, -13, 10), c.blush))]),
    solid('M0-18C38-18 38 26 0 42C-38 26-38-18 0-18Z', it.color, flat(oval(0, 32, 14, 12), c.white, 0.5)),
    glare(8, 0.95),
    both(line('M10 30L22 28', c.ink, 2)),
    ball(0, 35, 7, c.red),
  ],
  cucumber(it): pen.turned(10, [
    inked(pen.star(0, -39, 11), c.gold),
    both(ball(28, 16, 7, '#23803F')),
    solid(box(0, 5, 48, 84, 24), it.color, [both(line('M14-34Q22 4 14 44', '#23803F', 3)), flat(pen.dots([[-10, 30], [8, 36], [4, 25], [-2, -28]], 2.2), '#BDF09A')]),
    glare(-9, 0.9),
    grin(7),
  ]),
  tinCan(it): [
    both(ball(39, 12, 9, '#4A5CA0')),
    solid('M-35-24H35V32Q0 50-35 32Z', it.color, [rod('M-40 30Q0 48 40 30', c.steel, 6)]),
    solid(oval(0, -25, 37, 11), c.steel, line(oval(0, -25, 28, 6), c.iron, 2), 2),
    rod(oval(4, -35, 10, 7), c.gold, 3),
    glare(5, 1.1),
    both(inked('M7 25L11 16L15 25Z', c.white, 1.6)),
    line('M-17 26Q0 23 17 26', c.ink, 3.5),
  ],
  sprayBottle(it): [
    rod('M14-28Q16-18 24-14', c.red, 3),
    solid('M-10-16H10C34 4 34 46 18 46H-18C-34 46-34 4-10-16Z', it.color, flat('M-40-20H40V4Q20-2 0 4T-40 4Z', c.white, 0.4)),
    inked(box(0, -19, 24, 9, 3), c.red),
    inked(box(24, -36, 12, 13, 3), c.red),
    solid('M-18-24Q-26-46-4-46H21V-26Z', c.white, depth=3),
    [inked(circle(q[0], q[1], 3), c.ice, 1.5) for q in [[38, -43], [44, -34], [38, -26]]],
    glare(17, 0.95),
    flat(oval(0, 34, 4, 5), '#7A1F3A'),
  ],
  moth(it): [
    both([
      solid('M8 8C44 4 46 44 20 38Q8 32 8 8Z', '#B83FB8', depth=3),
      solid('M8 6C6-34 50-44 48-12C46 10 26 14 8 6Z', it.color, [flat(circle(34, -14, 9), c.lemon), flat(circle(34, -14, 4), '#5A1F6A')], 3),
      rod('M5-12Q6-30 15-36', c.gold, 3),
    ]),
    solid(pen.puff(0, 7, 20, 10), '#FFE0F5', depth=3),
    glare(6, 0.72),
    flat(oval(0, 19, 3, 3.5), '#7A1F3A'),
  ],
  laundryBasket(it): [
    at(0, -12, longEars(it.color), 0.76),
    solid(pen.puff(0, 4, 32, 10), it.color),
    glowingEyes(-7),
    solid('M-39 10H39L31 46H-31Z', '#DDA665', line('M-40 24H40M-40 35H40M-20 10L-16 46M0 10V46M20 10L16 46', c.leather, 2)),
    solid(box(0, 11, 88, 11, 5), c.wood, depth=2),
    solid('M-26 5H-13V26Q-14 34-28 34Q-36 30-26 24Z', c.white, flat(box(-20, 12, 20, 5) + circle(-30, 31, 7), c.red), 1),
  ],
  lemon(it): [
    feet('#3F9F3A'),
    rod('M0-22Q0-34 10-36', c.leather, 3),
    inked(box(0, -23, 18, 10, 3), c.coal),
    solid('M-47 10Q-44 3-37 2C-28-30 28-30 37 2Q44 3 47 10Q44 16 37 17C28 48-28 48-37 17Q-44 16-47 10Z', '#F5E838', both(flat(oval(24, 18, 6, 4), c.orange))),
    both(line('M22-4L8 4L22 9', c.ink, 4.5)),
    inked(pen.puff(0, 22, 4, 5), '#7A1F3A', 2),
    at(16, -37, p.burst(), 0.26),
  ],
  vacuum(it): [
    both(rod('M32 30L46 36M32 30L38 42', c.gold, 2)),
    solid('M-44 4V22C-40 44 40 44 44 22V4Z', c.coal, flat('M-36 16L-29 31L-22 20L-14 35L-7 22L0 37L7 22L14 35L22 20L29 31L36 16Z', c.white), 2),
    solid(oval(0, 4, 44, 20), it.color),
    solid('M-23 0C-26-46 26-46 23 0Q0 12-23 0Z', c.coal, [flat(circle(0, -12, 14), c.white), flat(circle(0, -11, 9), c.red), flat(circle(0, -11, 4), c.ink), flat('M-20-36H20V-17L-20-25Z', c.coal)], 3),
  ],
  snowball(it): [
    both(inked('M3-28L12-46L20-24Z', c.white)),
    ball(0, 8, 36, it.color, flat('M-40-30H40V-8Q30-18 20-14Q10-22 0-16Q-10-22-20-14Q-30-18-40-8Z', c.white)),
    rod('M-36 2C-36-40 36-40 36 2', c.red, 3),
    both(solid(oval(37, 7, 10, 15), '#FF7A8A', depth=3)),
    glare(5),
    flat(pen.dots([[-12, 33], [-4, 30], [4, 30], [12, 33]], 2.5), c.ink),
    inked('M-3 13Q-8 19-2 23L20 21Z', c.orange, 2),
  ],
  sauceSlime(it): [solid('M6-46C6-22 42-10 42 22Q42 44 0 44T-42 22C-42-8-12-20 6-46Z', it.color, depth=7), shine('M-32 12Q-30 0-22-7'), glare(8, 1.1), grin(24)],

  tutorialCat(it): [
    solid(box(0, 43, 44, 8, 4), c.leather, depth=1),
    rod('M-32 24H32', it.color, 7),
    at(-37, 6, p.sword(c.tan, c.leather), 0.5, -10),
    solid(oval(0, 25, 18, 16), it.color, [flat(circle(0, 28, 9), c.white), line(circle(0, 28, 7), c.red, 3), flat(circle(0, 28, 2.5), c.red)], 3),
    at(0, -15, [
      inked('M-8-24L-12-40L-3-32L1-45L5-32L13-39L9-24Z', c.gold, 2),
      both([solid('M12-24L38-44Q44-22 38-2Z', it.color, depth=2), rod('M38 14L48 10M38 20L47 24', c.gold, 1)]),
      solid(box(0, 39, 50, 14, 7), c.blue, depth=2),
      solid(oval(0, 5, 41, 33), it.color, at(22, -20, [inked(box(0, 0, 22, 18), c.green, 1.5), line('M-13-4H-8M-13 4H-8M-4 7V12M4 7V12', c.ink, 1.5)], 1, 20)),
      [[inked(circle(q[0], 2, q[1]), q[2], 2), at(q[0], 2, line('M-3-3L3 3M3-3L-3 3', c.white, 2))] for q in [[-17, 11, '#3358C4'], [18, 8, c.coal]]],
      line('M-29-16L-8-11', c.ink, 4),
      inked('M-4 12H4L0 17Z', c.pink, 1.5),
      line('M-16 24Q0 30 16 24M-11 22V29M-4 24V30M4 24V30M11 22V29', c.ink, 2),
    ], 0.72),
  ],
  boxBear(it): [
    both(ball(25, -33, 12, it.color, flat(circle(25, -33, 6), '#F1CFA0'))),
    solid(oval(0, -8, 35, 30), it.color, flat(oval(0, 6, 15, 12), '#F1CFA0')),
    glare(-12, 0.95),
    flat(oval(0, 1, 5, 3.5), c.ink),
    line('M-6 11L0 6L6 11', c.ink, 2.4),
    solid(box(0, 31, 76, 30, 3), '#E5B574', [flat(box(0, 22, 14, 16), c.paper), line('M22 40V30M18 34L22 30L26 34', c.red, 2.5)]),
    both([solid('M38 16L49 30L36 28Z', '#EFC58A', depth=1), solid(oval(24, 16, 10, 8), it.color, line('M21 18V24M27 18V24', c.ink, 1.5), 2)]),
  ],
  slimePot(it): pot(it.color, '#D98A4E', glare(-11, 0.9)),
  slimePot_rank(it): pot(it.color, '#66667E', glowingEyes(-10, 0.9)),
  dinoScratcher(it): dinosaur(it.color, '#EBCB96', c.orange, glare(0)),
  equipBoss_dark_dinoScratcher(it): dinosaur('#7550C0', '#43306E', '#FF6FD8', glowingEyes(0)),
  magicPenguin(it): penguin(it.color, c.coal, c.red, flat(pen.star(4, -18, 7), c.ice)),
  magicPenguin_rank(it): penguin(it.color, c.cream, c.gold, at(0, -20, p.crown(), 0.26)),
  equipBoss_dark_tepes(it): shadowOf(it, it.color, '#A877E8', '#FF4FC0', c.pink),
  equipBoss_dark_cecilia(it): shadowOf(it, it.color, '#5FE0D0', '#17506A', '#3FF0D0'),
  bossBeleth(it): [
    both([solid('M16-28Q30-28 32-46C46-30 38-14 22-14Z', '#D6334F', depth=2), ball(26, 43, 5, c.gold)]),
    solid(oval(0, 18, 30, 16), it.color),
    ball(0, -8, 27, it.color),
    at(0, -38, p.crown(c.orange), 0.3),
    glare(-11, 0.9),
    solid(oval(0, 5, 16, 8), '#FF7A2B', line('M-16 5Q0 9 16 5', c.ink, 2), 2),
    [ball(q[0], q[1], q[2], '#EAF8FF') for q in [[-36, 16, 9], [-23, 21, 8], [35, 14, 10], [22, 21, 7]]],
    solid('M-43 24H43C40 52-40 52-43 24Z', c.white),
    solid(box(0, 25, 92, 7, 3), c.gold, depth=1),
  ],
};

{ [foe.id]: drawings[foe.id](foe) for foe in roster.monsters + roster.bosses }
