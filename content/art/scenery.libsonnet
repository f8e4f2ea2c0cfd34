// Furniture for landscapes. Each piece stands on its origin.
local pen = import 'pen.libsonnet';
local p = import 'props.libsonnet';

local c = pen.colors;
local ball = pen.ball, flat = pen.flat, line = pen.line, inked = pen.inked, rod = pen.rod, solid = pen.solid;
local at = pen.at, both = pen.both, box = pen.box, circle = pen.circle, oval = pen.oval;

{
  // Each place is [x, y, scale].
  spread(parts, places): [at(place[0], place[1], parts, place[2]) for place in places],

  cloud: [flat('M-60 0A20 20 0 0 1-42-28A30 30 0 0 1 12-40A24 24 0 0 1 44-24A14 14 0 0 1 58 0Z', c.white), flat('M-60 0Q0-16 58 0Z', '#CDEBFF')],
  bush(color): solid('M-56 0A22 22 0 0 1-40-36A28 28 0 0 1 10-48A24 24 0 0 1 44-30A17 17 0 0 1 56 0Z', color, line('M-24-22q5 6 10 0M10-28q5 6 10 0M22-12q5 6 10 0', c.ink, 2, 0.3)),
  daisy: [rod('M0 0V-14', c.green, 2), inked(pen.puff(0, -20, 7, 6, 1), c.white, 2), flat(circle(0, -20, 4), c.gold)],
  toadstool: [solid(box(0, -14, 20, 28, 8), c.cream, depth=3), solid('M-32-22C-30-64 30-64 32-22Q0-14-32-22Z', c.red, flat(pen.dots([[-16, -34], [4, -44], [17, -29]], 5.5), c.white))],
  paling: solid('M-9 0V-44L0-54L9-44V0Z', c.cream, depth=3),
  catnip: [at(turn / 3, -30 + std.abs(turn) / 5, p.leaf('#5FD470'), 0.6, turn) for turn in [-55, 55, 0]],
  parcel: solid(box(0, -26, 64, 52, 3), '#E5B574', [flat(box(0, -42, 14, 24), c.paper), p.pawMark(0, -16, 0.2, c.leather)]),
  cup: [rod('M24-38Q48-40 42-22Q38-12 20-14', c.white, 5), solid('M-30-48H30Q32 0 0 0T-30-48Z', c.white, flat(box(0, -32, 70, 9), c.blue)), line('M-8-58q-6-8 0-14t0-14M8-58q-6-8 0-14', c.white, 4, 0.8)],
  cake: [solid(box(0, -24, 76, 48, 7), '#F5CF8A', [flat(box(0, -14, 80, 6), c.red), inked('M-42-52H42V-30q-7 10-14 0t-14 0t-14 0t-14 0t-14 0t-14 0Z', c.blush, 2)]), ball(0, -55, 9, c.red)],
  jar(color): [solid(box(0, -28, 42, 56, 10), color, inked(box(0, -26, 50, 20), c.paper, 2)), solid(box(0, -60, 34, 12, 4), c.wood, depth=2)],
  iceCube: [solid(box(0, -24, 50, 48, 10), '#BDF0FF'), pen.shine('M-15-20V-36H-2')],
  lolly(color): [rod('M0 0V-24', c.paper, 6), solid('M-20-22V-66A20 20 0 0 1 20-66V-22Z', color, flat(box(0, -78, 50, 30), c.white, 0.7))],
  fir: [at(0, -26 * i, solid('M0-50L36 0Q0 10-36 0Z', '#3FB59A', flat('M0-52L22-20Q10-14 4-22Q-6-12-22-20Z', c.white)), 1 - i * 0.2) for i in [0, 1, 2]],
  books: [solid(box(q[0], q[1], 70, 17, 4), q[2], flat(box(q[0] + 14, q[1], 44, 8), c.cream), 2) for q in [[0, -9, c.red], [6, -26, c.green], [-3, -43, c.orange]]],
  candle: [pen.glow(0, -56, 50, '#FFD98A'), solid(box(0, -21, 20, 42, 5), c.cream, depth=3), at(0, -56, p.flame(c.orange, c.lemon), 0.28)],
  block(color): solid(box(0, -22, 44, 44, 6), color, flat(pen.star(0, -21, 14), c.white)),

  // The Catnip Tower, 400 tall.
  tower:
    local storey(y, width, color) = [
      solid(box(0, y - 42, width, 90, 6), color, [
        line('M-80 ' + (y - 62) + 'h52m34 0h20M30 ' + (y - 20) + 'h50M-70 ' + (y - 16) + 'h24', c.ink, 2, 0.2),
        flat(box(width / 2, y - 42, 44, 100), '#6B1F5A', 0.12),
      ]),
      both(at(width / 4, y - 44, inked('M-10 16V-4A10 10 0 0 1 10-4V16Z', c.lemon))),
      solid(box(0, y - 88, width + 22, 16, 8), c.red, depth=3),
    ];
    [
      rod('M70-120Q132-124 124-176T146-226', '#FFB347', 18),
      storey(0, 176, c.paper),
      storey(-96, 150, '#FFD9C0'),
      storey(-192, 124, '#D9ECFF'),
      solid('M-24 2V-34A24 24 0 0 1 24-34V2Z', c.leather, p.pawMark(0, -28, 0.3, c.gold)),
      at(0, -334, [
        rod('M0-44V-84', c.wood, 3),
        at(20, -76, pen.flipped(p.fish(c.red)), 0.42),
        both(solid('M18-42L64-72Q74-40 64-10Z', '#FFB347', flat('M38-42L58-56Q62-42 58-28Z', c.pink))),
        solid(oval(0, 0, 74, 50), '#FFB347', line('M0-48V-26M-16-46L-14-30M16-46L14-30', '#E07F14', 7)),
        both([pen.glow(30, 2, 30, c.lemon), inked(oval(30, 2, 14, 16), c.lemon), flat(oval(30, 2, 4, 12), c.ink), line('M0 22Q5 34 14 26M52 20H68')]),
        inked('M-6 16H6L0 23Z', c.pink, 2),
      ]),
      rod('M-84-4Q-104-60-74-96T-66-190Q-40-230-58-272', '#3F9F3A', 4),
      [at(q[0], q[1], p.leaf('#5FD470'), 0.34, q[2]) for q in [[-102, -50, -60], [-72, -78, 50], [-80, -128, -50], [-54, -160, 50], [-72, -208, -55], [-40, -244, 55]]],
    ],
}
