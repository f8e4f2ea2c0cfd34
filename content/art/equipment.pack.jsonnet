// The equipment: a shape for each class and slot, in its tier's material, and more richly set the higher the tier.
local equipment = import 'equipment.libsonnet';
local pen = import 'pen.libsonnet';
local p = import 'props.libsonnet';

local c = pen.colors;
local ball = pen.ball, flat = pen.flat, line = pen.line, inked = pen.inked, rod = pen.rod, solid = pen.solid;
local at = pen.at, both = pen.both, box = pen.box, circle = pen.circle, oval = pen.oval;

local grid = [[x * 22 + y % 2 * 11, y * 18] for x in std.range(-2, 2) for y in std.range(-3, 3)];
local scattered(stroke) = std.join('', ['M' + point[0] + ' ' + point[1] + stroke for point in grid]);
local gleam = flat('M-70 30L30-70H48L-70 48ZM-70 58L58-70H64L-70 64Z', c.white, 0.4);

// By tier: the colour of the fittings, the grain of the material and the stone that it is set with.
local finishes = [
  { trim: '#F1DDB4', grain: line(std.join('', ['M' + x * 8 + '-60v120' for x in std.range(-5, 5)]), c.leather, 1.5, 0.3) },
  { trim: c.white, grain: line(scattered('l4 5l4-5'), '#C8558A', 2, 0.6) },
  { trim: '#6F7C92', grain: flat(pen.dots(grid, 1.6), c.coal, 0.35) },
  { trim: '#5FC9B4', grain: gleam },
  { trim: c.wood, grain: flat(scattered('q0-8 9-8q0 8-9 8'), '#C9F59A', 0.8), stone: c.lemon },
  { trim: c.white, grain: line(scattered('a5 5 0 0 1 10 0'), c.white, 2, 0.8), stone: '#3358C4' },
  { trim: c.cream, grain: gleam, stone: c.blue },
  { trim: c.gold, grain: gleam, stone: '#FFC2DA' },
  { trim: c.lemon, grain: line(scattered('h.1'), c.white, 3, 0.8), stone: c.ice, aura: '#B878FF' },
  { trim: c.gold, grain: [pen.falling(box(0, 0, 130, 130), ['#6FF0E000', '#6FF0E000', '#FF9DF0']), gleam], stone: '#FF5FA8', aura: '#FFD23F' },
];

// `m` is the material: `m.made(outline)` is a part made of it, `m.fitting(outline)` one in its trim and `m.jewel(x, y)` its stone.
local pair(shoe) = [at(-9, -12, shoe, 0.8), at(7, 9, shoe, 0.86)];
local shapes = {
  tanker: {
    weapon(m): at(0, 3, [rod('M0-20V52', c.wood, 8), m.made(box(0, -22, 60, 42, 6)), both(m.fitting(box(31, -22, 14, 50, 6))), m.jewel(0, -22)], 0.84, 35),
    armor(m): [m.made('M-16-36Q0-24 16-36L32-28L28 6L32 36Q0 48-32 36L-28 6L-32-28Z'), m.fitting(box(0, 24, 64, 11, 4)), both(m.fitting('M20-36Q48-38 47-8Q26-6 20-36Z')), m.jewel(0, -6)],
    helmet(m): [both(m.fitting('M12-26L38-44L36-6Z')), m.made('M-38 36V4C-38-44 38-44 38 4V36L14 43V16H-14V43Z'), inked('M-27 2H27V14H9V30H-9V14H-27Z', c.night), m.jewel(0, -16)],
    shoes(m): pair([m.made('M-24-34H14L12 4Q42 10 43 36H-26Z'), line('M12 4Q0 16 2 36M27 10Q17 20 19 36'), m.fitting('M-28-42L-5-48L18-42V-22L-5-14L-28-22Z'), m.jewel(-5, -31)]),
  },
  meleeAttacker: {
    weapon(m): at(0, 0, [rod('M0 28V48', c.leather, 7), m.made('M0-62L16-44L13 24H-13L-16-44Z'), line('M0-42V14', c.ink, 2, 0.35), m.fitting(box(0, 25, 52, 13, 6)), ball(0, 52, 7, m.trim), m.jewel(0, 24)], 0.92, 45),
    armor(m): [m.made('M-12-40L0-14L12-40H28Q26-14 38-8L35 40L8 43L0 30L-8 43L-35 40L-38-8Q-26-14-28-40Z'), line('M0-14V30M-7-4L7 4M7-4L-7 4'), m.fitting(box(0, 20, 76, 11, 4)), m.jewel(0, 20)],
    helmet(m): [m.made('M26 4Q46 18 44 42Q26 32 26 4ZM24 6Q26 30 10 42Q6 20 24 6Z'), m.made(oval(-2, -14, 42, 15)), flat(oval(-2, -12, 34, 8), c.ink, 0.5), m.made('M-44-14Q-2 10 40-14V8Q-2 34-44 8Z'), m.fitting(box(-4, 9, 32, 22, 5)), m.jewel(-4, 9)],
    shoes(m): pair([m.made('M-40-18Q-24-8-10-24Q10 2 34 4Q46 8 46 26H-42Z'), line('M0-10L-7-2M11-3L5 5', c.white, 4), m.fitting('M46 26Q46 6 32 4Q20 10 20 26Z'), solid(box(2, 29, 92, 12, 5), c.white, depth=2), m.jewel(-22, 8)]),
  },
  rangedAttacker: {
    weapon(m): at(3, -3, [line('M18-52V52', c.ink, 3), m.made('M24-58C-34-44-34 44 24 58C-12 28-12-28 24-58Z'), at(-6, 0, p.arrow(m.trim, m.trim), 0.74, -90), m.fitting(box(-12, 0, 20, 22, 6)), m.jewel(-12, 0)], 0.86, 135),
    armor(m): [m.made('M-18-16Q-38 6-44 38Q-28 32-18 43Q0 34 18 43Q28 32 44 38Q38 6 18-16Z'), inked('M0-8L15 41Q0 34-15 41Z', c.night), m.made('M0-46C30-36 34-8 0-4C-34-8-30-36 0-46Z'), inked(oval(0, -21, 12, 11), c.night), m.fitting(circle(0, -3, 7)), m.jewel(0, -3)],
    helmet(m): [at(20, -16, p.leaf(m.trim), 0.66, 32), m.made('M-32 20Q-18-20 2-30Q22-10 36 20Z'), m.made('M-47 32Q-20 4 42 2L44 26Q0 36-47 32Z'), m.jewel(18, 16)],
    shoes(m): pair([m.made('M-22-34H12V2Q42 6 43 28V36H-26Q-30 0-22-34Z'), m.fitting('M-28-44H18L20-22L-5-28L-30-22Z'), solid(box(8, 37, 74, 9, 4), c.leather, depth=1), m.jewel(-8, 12)]),
  },
  supporter: {
    weapon(m): at(0, 0, [rod('M0-48V-18', c.wood, 8), ball(0, 39, 8, m.trim), m.made('M0-22C22-22 24-2 26 14L36 30H-36L-26 14C-24-2-22-22 0-22Z'), m.fitting(box(0, 31, 76, 10, 5)), m.jewel(0, 5)], 0.92, 22),
    armor(m): [both(m.made('M24-34Q44-26 47 14L33 16L24-10Z')), m.made('M-26-36H26L28 12L24 46L0 18L-24 46L-28 12Z'), inked('M-13-36H13L0 4Z', c.white), both(m.fitting('M13-37L23-20L0 6Z')), at(0, -31, p.bowTie(c.red), 0.22), m.jewel(0, 10)],
    helmet(m): pen.turned(-8, [m.made(oval(0, 27, 46, 13)), m.made('M-25 24L-31-34Q0-46 31-34L25 24Q0 34-25 24Z'), m.fitting('M-27 8Q0 18 27 8L25 24Q0 34-25 24Z'), m.jewel(0, 18)]),
    shoes(m): at(-2, -6, [m.fitting('M-38 14H-20L-23 36H-35Z'), m.made('M-38-20Q-14 4 8 2Q36 4 47 30Q20 40 0 32Q-12 18-38 16Q-46 0-38-20Z'), at(16, 4, p.bowTie(m.trim), 0.36, 20), m.jewel(16, 4)]),
  },
  healer: {
    weapon(m): at(0, 0, [rod('M0-6V56', m.trim, 7), both(at(20, -14, p.wing(), 0.34)), at(0, -28, m.made('M0 28C-16 18-30 6-30-9C-30-28-7-31 0-15C7-31 30-28 30-9C30 6 16 18 0 28Z')), m.jewel(0, -27)], 0.88, 35),
    armor(m): [both(m.made('M18-36Q38-26 47 8Q36 18 24 12Z')), m.made('M-19-38H19L34 40Q0 48-34 40Z'), rod('M-13-37L0-14L13-37M-30 36Q0 44 30 36', m.trim, 5), m.fitting(box(0, 0, 54, 10, 4)), m.jewel(0, 0)],
    helmet(m): [rod(oval(0, 10, 41, 17), m.color, 5), m.made('M-44 10Q-22 10-16-8Q-6-10 0-32Q6-10 16-8Q22 10 44 10Q40 32 0 33T-44 10Z'), both(m.fitting(circle(28, 18, 5))), m.fitting(circle(0, -33, 6)), m.jewel(0, 9)],
    shoes(m): at(0, -2, [m.fitting(box(0, 24, 92, 16, 8)), m.fitting('M2-6L4-28L18-12ZM22-10L36-24L38 0Z'), m.made('M-12 20C-14-24 50-24 46 20Z'), flat(pen.dots([[14, 2], [32, 2]], 3), c.ink), line('M19 9Q21 13 23 9Q25 13 27 9', c.ink, 2), m.jewel(-4, 12)]),
  },
};

local material(color, finish) = {
  color: color,
  trim: finish.trim,
  made(outline): solid(outline, color, finish.grain),
  fitting(outline): solid(outline, finish.trim, depth=2),
  jewel(x, y): if 'stone' in finish then at(x, y, [inked('M0-10L8 0L0 10L-8 0Z', finish.stone, 2.4), flat('M0-8L-6 0H0Z', c.white, 0.8)]) else [],
};

local draw(piece) =
  local finish = finishes[piece.tier - 1];
  local drawing = pen.bold(shapes[piece.class][piece.slot](material(piece.color, finish)));
  pen.square([
    if 'aura' in finish then [pen.glow(0, 0, 52, finish.aura), pen.rays(0, 0, 51, 12, finish.aura, 0.4)] else [],
    at(0, 0, drawing, 0.95),
    [pen.sparkle(q[0], q[1], q[2]) for q in [[-33, -32, 13], [36, 30, 10], [36, -36, 8], [-38, 30, 7]][0:std.max(piece.tier - 6, 0)]],
  ]);

local slots = shapes.tanker { weapon: shapes.meleeAttacker.weapon };
// An empty slot shows a pale ghost of what belongs in it.
local ghost(shape) = pen.square(pen.faded(0.5, shape(material(c.tan, { trim: c.sand, grain: [] }))));

pen.icons('equipment/', { [piece.id]: piece for piece in equipment.pieces }, draw)
+ pen.icons('equipment/empty_', slots, ghost)
+ pen.icons('slot/', slots, function(shape) pen.icon(shape(material(c.steel, { trim: c.gold, grain: [] }))))
