// What each hero wears and wields in its pictures, as a function of its look; chibi.libsonnet lists what a costume can hold.
local pen = import 'pen.libsonnet';
local p = import 'props.libsonnet';

local c = pen.colors;
local solid = pen.solid, ball = pen.ball, flat = pen.flat, line = pen.line, inked = pen.inked, rod = pen.rod, shine = pen.shine;
local at = pen.at, both = pen.both, box = pen.box, circle = pen.circle, oval = pen.oval;

local band(y, color, width=9) = rod('M-56 ' + (y - 4) + 'Q0 ' + (y + 8) + ' 56 ' + (y - 4), color, width - 2);
local hem(color) = band(102, color, 12);
local buckle(y, color=c.gold) = inked(box(0, y + 2, 15, 13, 3), color, 2.4);
local cape(color) = solid('M-28 44Q-56 70-62 108Q-40 102-30 112H30Q40 102 62 108Q56 70 28 44Z', color);
local scarf(color) = solid('M-32 42H32Q36 58 0 63Q-36 58-32 42Z', color, depth=3);
local pauldrons(color) = both(solid('M22 48Q44 44 48 64Q30 70 22 48Z', color, depth=3));
local starAt(x, y, radius, color) = inked(pen.star(x, y, radius), color, 2);
local helmet(color, rim, inside=[]) = [
  solid('M-56-28C-54-82 54-82 56-28Z', color, inside),
  solid('M-60-34Q0-52 60-34Q65-27 60-20Q0-38-60-20Q-65-27-60-34Z', rim, depth=2),
];
// A hood leaves a window for the face.
local hoodShape = 'M0-68C50-68 77-34 77 4C77 44 40 58 0 58S-77 44-77 4C-77-34-50-68 0-68Z';
local opening = 'M0-36C-38-36-59-18-59 10C-59 38-30 48 0 48S59 38 59 10C59-18 38-36 0-36Z';
local hood(color, inside=[]) = solid(hoodShape + opening, color, inside, 4);

{
  '048_lucrecia'(look): {
    mood: 'lashes',
    mouth: 'grin',
    tilt: 5,
    skirt: true,
    hat: at(0, -4, [
      solid('M8-76C6-112 46-116 60-94Q48-98 44-92Q50-88 48-82Q36-88 24-72Z', c.white, line('M16-80Q22-102 44-101', c.tan, 2), 3),
      solid('M-30-56C-28-92 28-92 30-56Z', '#B42F36'),
      solid('M-56-50Q-30-56-18-70Q0-84 18-70Q30-56 56-50Q30-34 0-28Q-30-34-56-50Z', look.cloth),
      rod('M-56-51Q-30-56-18-70Q0-84 18-70Q30-56 56-51', look.trim, 4),
      p.pawMark(0, -53, 0.26, look.trim),
    ], 1, -4),
    print: [inked('M-10 44H10L15 112H-15Z', c.white, 2), band(82, c.leather), hem(look.trim)],
    clothes: [buckle(82), pauldrons(look.trim), solid(pen.puff(0, 58, 8, 5), c.white, depth=2)],
    weapon: pen.turned(-14, [
      line('M18-2Q24-20 6-20', c.ink, 4),
      solid('M22 14Q4 20-8 8Q-14-4-10-34H8Q6-6 24-2Z', c.wood, depth=3),
      at(-5, -68, p.cork, 0.5, 180),
      solid('M-13-14V-36Q-14-48-23-56H13Q4-48 3-36V-14Z', look.trim, line('M-16-26H6', c.ink, 2), 3),
      solid(box(-5, -57, 40, 9, 4), look.trim, depth=2),
    ]),
  },

  '013_nepe'(look): {
    mouth: 'grin',
    tilt: -4,
    sleeves: look.fur,
    paws: c.cream,
    hat: at(0, 0, [
      rod('M30-54L82-60', c.coal, 9),
      solid('M-42-42L-38-74Q-37-82-28-82H28Q37-82 38-74L42-42Z', look.trim, shine('M-28-70L-30-54', 5)),
      solid(box(0, -42, 96, 11, 5), '#AAB6C6', depth=2),
    ], 1, 8),
    print: [at(0, 71, p.fish(c.white), 0.36), band(90, c.leather), band(104, c.white)],
    weapon: [rod('M0 22V-56', look.trim), ball(0, -70, 19, look.trim), flat(oval(0, -72, 12, 10), c.iron)],
    offhand: [ball(4, 6, 34, look.cloth), ball(4, 6, 27, look.trim), ball(4, 6, 8, c.red), shine('M-15 2Q-13-10-2-14')],
  },

  '022_neel'(look): {
    tilt: 6,
    skirt: true,
    hat: [solid('M-30-42L-37-72Q0-88 37-72L30-42Q0-50-30-42Z', c.white), at(0, -63, p.heart('#3ECF7A'), 0.28)],
    print: [inked('M-16 48H16L26 92Q0 102-26 92Z', c.white, 2), p.heartMark(0, 77, 0.26, '#3ECF7A'), hem(c.white)],
    weapon: at(-4, -26, p.milk, 0.85),
    offhand: [solid(box(4, 24, 34, 26, 7), '#F2708C', depth=3), p.heartMark(4, 25, 0.18, c.white)],
  },

  '005_cecilia'(look): {
    mood: 'lashes',
    wink: true,
    tilt: -5,
    skirt: true,
    hat: at(0, 0, [
      solid(oval(0, -44, 74, 15), look.cloth),
      solid('M-34-48C-26-84-10-116 22-116Q48-114 58-92Q40-102 26-94Q28-70 35-48Q0-36-34-48Z', look.cloth, rod('M-40-57Q0-43 40-57', look.trim, 10)),
      ball(60, -88, 8, look.trim),
      starAt(0, -52, 12, c.gold),
    ], 1, -5),
    print: [hem(look.trim), [pen.sparkle(q[0], q[1], 6, c.lemon) for q in [[-18, 86], [14, 80]]]],
    clothes: at(0, 58, p.bowTie(look.trim), 0.36),
    weapon: [rod('M0 44V-108', c.steel, 4), at(0, -72, pen.flipped(p.yarn(look.trim)), 0.56)],
  },

  '046_salem'(look): {
    mood: 'sly',
    lines: '#C9BFE8',
    whiskers: false,
    fluffy: false,
    tilt: 4,
    hood: at(0, -12, both(solid('M16-44Q36-74 56-80Q63-81 64-73Q69-46 58-16Z', look.fur, flat('M31-44Q42-63 54-69Q60-50 54-30Z', '#FF9DB4'), 3))),
    ears: false,
    hat: [rod('M0-66Q0-82 12-86', '#58A83C', 8), hood(look.cloth, both(line('M10-68Q20-54 20-36M36-64Q54-46 54-14', '#D9620F', 3)))],
    cape: cape('#7B3FB0'),
    shirt: '#4A4066',
    print: band(86, '#9A6BFF'),
    clothes: [scarf(look.cloth), ball(0, 66, 7, c.gold)],
    weapon: [rod('M0 44V-160', '#8A62B8'), solid('M4-168C50-196 104-176 120-134C86-160 40-162 4-144Z', '#DDD0FF', depth=3), ball(0, -156, 10, look.cloth)],
    weaponBehind: true,
  },

  '012_tepes'(look): {
    mood: 'sly',
    mouth: 'fangs',
    tilt: -5,
    hat: at(4, -48, [solid('M-20 0L-25-42Q0-50 25-42L20 0Z', c.coal, flat(box(0, -10, 60, 12), look.cloth)), solid(oval(0, 0, 34, 7), c.coal, depth=2)], 1, 8),
    cape: [cape(look.cloth), both(solid('M20 58L84 44L76 24L96-2L40 10Z', look.cloth))],
    shirt: c.coal,
    print: [inked('M-18 46H18L0 96Z', c.white, 2), flat(pen.dots([[-14, 88], [14, 88]], 2.5), look.trim)],
    clothes: at(0, 63, p.jewel(look.eyes), 0.22),
    weapon: [rod('M0-6V14', look.cloth, 5), solid('M0-118L5-102V-10H-5V-102Z', c.steel, depth=2), solid('M-18-6Q0-34 18-6Z', look.trim, depth=3), ball(0, 16, 5, look.trim)],
  },

  '014_selachi'(look): {
    mouth: 'grin',
    ears: false,
    whiskers: false,
    fluffy: false,
    tilt: 6,
    hood: [solid('M-20-62Q-8-98 24-106Q16-84 24-62Z', look.cloth), both(solid('M70-4Q92 8 94 32Q80 28 68 30Z', look.cloth, depth=3))],
    hat: [
      inked('M-52-22L-40-13L-36-28L-24-17L-18-33L-8-20L0-35L8-20L18-33L24-17L36-28L40-13L52-22L30-46H-30Z', c.white, 2.4),
      hood(look.cloth, line(opening, c.white, 11)),
      both([flat(circle(40, -46, 6), c.ink), flat(circle(38.5, -48, 2), c.white), line('M67-8L73-9M68 1H74', c.ink, 2)]),
    ],
    print: [flat(oval(0, 84, 23, 30), c.white), both(rod('M9 54L10 72', look.eyes, 2))],
    weapon: [line('M-10-124L-18-84', c.ink, 2), rod('M0 26V-70Q0-108-10-124', c.wood, 4), ball(7, -22, 8, c.gold), at(-23, -64, p.fish(), 0.46, 107)],
  },

  '016_teru'(look): {
    mouth: 'grin',
    tilt: -4,
    hat: at(0, -42, [
      solid('M0-46C-16-58-8-74 0-76C8-74 16-58 0-46Z', c.red, depth=3),
      solid('M-27 0L-32-46Q0-55 32-46L27 0Z', look.cloth, [rod('M-36-42Q0-51 36-42M-32-7H32', look.trim, 4), starAt(0, -27, 12, look.trim)]),
      solid('M-31-2H31Q22 12 0 12T-31-2Z', '#22305E', depth=2),
    ], 1, 3),
    print: [flat(pen.dots([[-14, 80], [-14, 92], [16, 66]], 3.2), look.trim), rod('M-30 50L38 98', c.red, 9)],
    clothes: pauldrons(look.trim),
    weapon: at(-2, -28, p.trumpet, 0.95, -92),
  },

  '036_leo'(look): {
    mood: 'bold',
    fluffy: false,
    tilt: 3,
    hat: at(2, -70, p.crown(), 0.62, 6),
    cape: cape(look.trim),
    print: [pen.sparkle(0, 75, 12, c.gold), band(92, c.gold)],
    clothes: [pauldrons(c.gold), scarf(look.trim)],
    weapon: [rod('M0-12V14', c.leather, 7), solid('M0-126L17-106L14-16H-14L-17-106Z', c.steel, flat('M0-130H30V0H0Z', '#405080', 0.16), 3), solid(box(0, -16, 54, 12, 6), c.gold, depth=3), ball(0, -17, 5, look.trim), ball(0, 17, 7, c.gold)],
  },

  '038_greg'(look): {
    mood: 'bold',
    girth: 1.25,
    sleeves: look.fur,
    paws: '#E4E8EC',
    hat: at(0, -5, [both(solid('M46-54Q76-56 76-96C100-70 92-30 52-30Z', look.trim, depth=4)), ball(0, -70, 7, c.iron), helmet('#B9853F', c.iron, inked(box(0, -56, 12, 40), c.iron, 2))]),
    face: line('M44 22L54 12M46 14L52 20', '#C4586A', 2.4),
    print: [inked(oval(0, 74, 17, 32), '#D5DAE0', 2), band(92, '#5A3820', 11)],
    clothes: [ball(0, 95, 9, c.gold), [ball(x, 58 - std.abs(x) / 5, 11, look.trim) for x in [-34, 34, -18, 18, 0]]],
    weapon: at(0, -38, p.hammer('#A8AEBB'), 1.12),
  },

  '043_mikel'(look): {
    mood: 'bold',
    mouth: 'grin',
    tilt: -6,
    gloved: true,
    hood: [solid('M58-30Q80-52 94-42Q84-26 58-26Z', look.cloth, depth=2), solid('M58-28Q86-28 92-10Q72-8 58-24Z', look.cloth, depth=2)],
    hat: solid('M-50-41Q0-54 50-41L60-25Q0-40-60-25Z', look.cloth, p.pawMark(0, -41, 0.14, c.white), 2),
    face: [at(47, 27, inked(box(0, 0, 22, 8, 3), c.paper, 1.8), 1, turn) for turn in [35, -35]],
    shirt: look.fur,
    print: [flat(oval(0, 70, 20, 22), '#F6DFBD'), flat(box(0, 102, 90, 28), '#3F6FD8'), line('M0 98V108'), band(85, c.coal, 12)],
    clothes: [solid(oval(0, 87, 15, 12), c.gold, depth=3), flat(pen.star(0, 87, 7), c.red)],
    weapon: at(0, -18, pen.flipped(p.glove(look.cloth)), 0.66),
    offhand: at(6, -6, p.glove(look.cloth), 0.62, 24),
  },

  '044_pamela'(look): {
    mood: 'lashes',
    tilt: 6,
    skirt: true,
    hat: [[ball(x, -60 + x * x / 130, 11, c.white) for x in [-36, 36, -19, 19, 0]], rod('M-50-32Q0-68 50-32', look.cloth, 6), both(at(53, -30, p.bowTie(look.eyes), 0.3, 50))],
    print: [hem(c.white), inked('M-14 48H14L12 72C36 84 22 98 0 98S-36 84-12 72Z', c.white, 2)],
    clothes: at(0, 58, p.bowTie(look.eyes), 0.3),
    weapon: [rod('M0 22V-42', look.eyes, 4), at(0, -62, p.bubble, 0.45), rod(circle(0, -62, 20), c.pink, 4), at(-4, -106, p.bubble, 0.3), at(14, -130, p.bubble, 0.2)],
  },

  '047_yarka'(look): {
    mood: 'sly',
    tilt: -3,
    skirt: true,
    hat: at(0, 0, [
      at(24, -84, p.leaf(c.red), 0.6, 28),
      solid('M-36-48Q-20-80-2-90Q20-76 36-48Z', look.cloth),
      solid('M-46-42Q-20-62 44-58L40-42Q0-34-46-42Z', '#2D7038', depth=3),
    ], 1, -4),
    print: [rod('M30 50L-38 94', c.leather, 7), hem('#2D7038')],
    clothes: scarf(look.trim),
    weapon: at(10, -6, p.bow(grip=c.green), 1, 6),
    offhand: at(8, -12, p.arrow(fletch=c.white), 0.72, 24),
  },

  '050_arzen'(look): {
    mood: 'bold',
    tilt: 3,
    hat: at(0, -5, [both(at(72, -48, p.wing(), 0.6, -14)), helmet(look.cloth, look.trim), at(0, -54, p.star(look.trim), 0.44)]),
    cape: cape('#B8C8FF'),
    print: [starAt(0, 73, 12, look.trim), band(93, look.trim)],
    clothes: pauldrons(look.trim),
    weapon: [rod('M0 34V0', look.cloth), solid('M0-116L13-18H-13Z', c.steel, line('M-12-38L10-48M-8-64L7-72', look.cloth, 4), 3), solid('M-20-8Q0-36 20-8Z', look.trim, depth=3)],
    offhand: at(6, 8, p.shield(look.cloth, look.trim, at(0, -3, p.star(look.trim), 0.46)), 0.76),
  },

  '052_saya'(look): {
    mood: 'lashes',
    tilt: -6,
    skirt: true,
    face: both(flat(oval(16, -22, 4.5, 3), look.trim)),
    hat: [rod('M-60-28L-68-2', look.trim, 3), at(-58, -30, p.blossom(c.white), 0.36), at(-36, -48, p.blossom(), 0.6, 12)],
    cape: both(solid('M26 54L58 66Q66 96 52 102Q36 98 26 84Z', look.cloth)),
    print: [flat(box(0, 102, 100, 40), look.trim), line('M-18 46L4 76M18 46L0 68', c.white, 5), band(80, c.white), line('M-16 90L-20 110M16 90L20 110', c.ink, 2, 0.4)],
    clothes: at(0, 62, p.bell(), 0.26),
    weapon: at(0, -2, solid('M0 0L-42-40Q0-78 42-40Z', c.white, [line('M-44-40Q0-78 44-40', look.cloth, 18), line('M0 0L-18-58M0 0L18-58', c.ink, 1.5, 0.4), flat(circle(0, -32, 8), look.trim)], 3), 1, -8),
  },

  '052_hyur'(look): {
    mood: 'sleepy',
    tilt: 8,
    hat: [
      solid('M-44-42C-40-100 30-112 62-84Q80-68 78-44Q62-72 40-68L44-42Z', look.trim, [flat(pen.star(q[0], q[1], 7), c.lemon) for q in [[-16, -66], [14, -80], [22, -58], [50, -78]]]),
      solid('M-46-48Q0-62 46-48Q54-40 47-32Q0-46-47-32Q-54-40-46-48Z', c.white, depth=3),
      at(78, -36, p.star(c.lemon), 0.28),
    ],
    print: [[flat(pen.star(q[0], q[1], 6), look.trim) for q in [[-21, 74], [20, 88], [-16, 94], [22, 68]]], line('M0 54V106', c.ink, 2), flat(pen.dots([[5, 70], [5, 84]], 2.2), c.ink)],
    weapon: [rod('M0 44V-100C0-124-24-124-24-106', c.wood), at(-26, -80, p.moon(), 0.42, 10)],
  },
}
