// What each hero wears and wields, as a function of its look; cat.libsonnet lists what a costume can hold.
local cat = import 'cat.libsonnet';
local rig = import 'rig.libsonnet';
local s = import 'shapes.libsonnet';

local spot = rig.spot, patch = rig.patch;
local both = { mirror: true }, glow = { glow: true };
local forward = { rot: [90, 0, 0] };
local white = '#ffffff', gold = '#ffcf4a', steel = '#dbe4ee', wood = '#a96a3a', leather = '#6b4229';

local rod(from, to, radius, color) = s.tube([[0, from, 0, radius], [0, to, 0, radius]], color);
// Tilted clear of the head.
local held(parts, size=1) = [s.group(parts, rot=[22, 0, -27], size=size)];
local shield(parts) = [s.group(parts, [-0.08, 0.02, 0.17], [80, -28, 0])];
local skirt(color, hem, width=0.54, low=0.2) = s.group([
  s.lathe([0, 0, 0], [[0, low], [width, low], [width - 0.06, low + 0.2], [0.38, 0.72]], color),
  s.torus([0, low + 0.02, 0], 2 * width + 0.08, 0.11, hem),
], size=[1, 1, 0.9]);
local belt(color, y=0.5) = s.cylinder([0, y, 0], [0.92, 0.14, 0.81], color);
local collar(color, thickness=0.2) = s.torus([0, 0.96, 0.02], 0.92, thickness, color);
local buttons(color, x=0) = [spot(x, y, 0.085, 0.085, color, 2) { mirror: x != 0 } for y in [0.14, -0.02]];
local cape(color, lining, width=0.72) =
  local profile = [[width, 0.2], [width - 0.1, 0.55], [0.36, 1.02]];
  [s.lathe([0, 0, -0.04], side[0], side[1]) { arc: 190, rot: [0, 180, 0], size: side[2] } for side in [[profile, color, 1], [std.reverse(profile), lining, [0.96, 1, 0.96]]]];
local bow(at, size, color) = s.group([s.sphere([0.3, 0, 0], [0.55, 0.5, 0.3], color) + both, s.sphere([0, 0, 0.05], 0.28, color)], at, size=size);
local hood(color, rim) = [
  s.sphere([0, 0.02, -0.02], [1.72, 1.44, 1.42], color) { band: [-90, 28], rot: [90, 0, 0] },
  s.torus([0, 0.02, 0.32], 1.62, 0.15, rim) { rot: [90, 0, 0], size: [1.62, 0.17, 1.36] },
];

local helmet(color, rim, parts=[]) = s.group([s.dome([0, 0, 0], [1.36, 0.92, 1.22], color), s.torus([0, 0, 0], 1.46, 0.14, rim) { size: [1.46, 0.15, 1.32] }] + parts, [0, 0.34, -0.05], [-10, 0, 0]);
local blade(length, width, color=steel) = s.prism([0, 0.2 + length / 2, 0], [width, length, 0.1], s.symmetric([[0, 0.5], [0.5, 0.34], [0.42, -0.5], [0, -0.5]]), color) { round: 0.8 };
local blossom(at, size, color) = s.group([s.sphere([0, 0, 0.3], [0.42, 0.18, 0.5], color) { around: 5 }, s.sphere([0, 0.08, 0], 0.26, gold)], at, [65, 25, 0], size);

{
  '048_lucrecia'(look): {
    mood: 'lashes',
    grin: true,
    attack: 'shoot',
    ultimate: 'volley',
    ears: [0.6, 0.32, -0.04],
    local brim = [[-0.66, -0.04], [-0.34, 0.13], [0, 0.3], [0.34, 0.13], [0.66, -0.04], [0, -0.16]],
    hat: [s.group([
      s.dome([0, 0, -0.05], [0.85, 0.9, 0.85], look.cloth),
      s.group([s.group([
        s.prism([0, 0, 0], [1, 1, 0.1], brim, look.cloth) { smooth: true },
        s.tube([[p[0], p[1], 0, 0.05] for p in brim[0:5]], look.trim),
      ], [0, 0.12, 0.36], [14, 0, 0]) { around: 3 }], rot=[0, 60, 0]),
      s.tube([[0.12, 0.25, 0.1, 0.05], [0.25, 0.62, -0.05, 0.13], [0.42, 0.74, -0.35, 0.15], [0.52, 0.56, -0.62, 0.06]], white),
    ], [0, 0.54, 0.05], [2, 0, 6])],
    clothes: [
      skirt(look.cloth, look.trim, 0.5, 0.28),
      belt(leather, 0.55),
      s.box([0, 0.55, 0.4], [0.2, 0.18, 0.05], look.trim),
      s.sphere([0, 0.82, 0.32], [0.26, 0.3, 0.16], white),
      s.sphere([0.38, 0.95, 0.04], [0.3, 0.13, 0.3], look.trim) + both,
    ],
    right: [s.group([
      s.tube([[0, -0.08, -0.12, 0.09], [0, 0.12, 0.04, 0.1], [0, 0.14, 0.3, 0.09]], wood),
      s.lathe([0, 0.17, 0.15], [[0, 0], [0.11, 0], [0.11, 0.4], [0.2, 0.62], [0, 0.62]], gold) + forward,
      s.cylinder([0, 0.17, 0.84], [0.22, 0.2, 0.22], '#e0b07a') { rot: [90, 0, 0], top: 1.25 },
    ], rot=[-16, 20, 0], size=1.15)],
  },

  '013_nepe'(look): {
    grin: true,
    ultimate: 'bang',
    ears: [0.54, 0.36, 0.04],
    hat: [s.group([
      s.lathe([0, 0, 0], [[0, 0], [0.52, 0], [0.48, 0.34], [0.4, 0.42], [0, 0.42]], look.trim),
      s.torus([0, 0.02, 0], 1.14, 0.1, '#aab6c6'),
      s.tube([[0.2, 0.14, -0.42, 0.06], [0.48, 0.2, -1.02, 0.085]], '#3b3550'),
    ], [0, 0.47, -0.04], [-8, 0, -7])],
    sleeves: look.fur,
    clothes: [skirt(look.cloth, white, 0.46, 0.3), belt(leather), cat.onChest([spot(-0.03, 0.12, 0.3, 0.17, white), patch(0.15, 0.12, 0.18, 0.16, rig.wedge, white, turn=-90)])],
    right: held([rod(-0.18, 0.8, 0.045, look.trim), s.sphere([0, 0.95, 0.04], [0.42, 0.42, 0.3], look.trim), s.disc([0, 0.95, 0.195], [0.26, 0.01, 0.26], '#97a5b8') + forward]),
    left: shield([s.sphere([0, 0, 0], [0.9, 0.24, 0.9], look.trim), s.torus([0, 0, 0], 0.98, 0.1, look.cloth), s.sphere([0, 0.16, 0], 0.2, '#e2403f')]),
  },

  '022_neel'(look): {
    hat: [s.group([
      s.roundBox([0, 0, 0], [0.7, 0.4, 0.46], 0.12, white),
      s.heart([0, 0.03, 0.24], 0.3, '#3ecf7a') { outline: false },
      s.box([0, 0.2, 0], [0.3, 0.02, 0.1], '#3ecf7a') { outline: false, around: 4 },
    ], [0, 0.68, 0.1], [-6, 0, 0])],
    clothes: [
      skirt(look.cloth, white),
      cat.onChest([spot(0, 0.06, 0.46, 0.5, white), patch(0, 0.12, 0.2, 0.2, s.heartOutline, '#3ecf7a', 2)]),
      bow([0, 0.62, -0.42], 0.5, white),
      s.roundBox([-0.46, 0.42, -0.05], [0.18, 0.28, 0.34], 0.06, '#f2708c'),
    ],
    right: held([
      s.lathe([0, -0.1, 0], [[0, 0], [0.2, 0], [0.22, 0.42], [0.11, 0.64], [0.11, 0.76]], white),
      s.cylinder([0, 0.16, 0], [0.45, 0.2, 0.45], '#54c4f0'),
      s.cylinder([0, 0.69, 0], [0.28, 0.1, 0.28], '#54c4f0'),
    ], 1.15),
  },

  '005_cecilia'(look): {
    mood: 'lashes',
    ultimate: 'pirouette',
    ears: [0.52, 0.44, 0.08],
    hat: [s.group([
      s.sphere([0, 0, 0], [1.75, 0.13, 1.55], look.cloth),
      s.tube([[0, 0.05, 0, 0.36], [0, 0.42, -0.02, 0.28], [0.06, 0.78, -0.08, 0.16], [0.3, 0.98, -0.12, 0.09], [0.52, 0.86, -0.12, 0.04]], look.cloth),
      s.cylinder([0, 0.15, 0], [0.76, 0.18, 0.76], look.trim) { top: 0.94 },
      s.star([0, 0.17, 0.39], 0.3, gold),
      s.sphere([0.56, 0.76, -0.12], 0.2, look.trim),
    ], [0, 0.52, -0.12], [-17, 0, 0])],
    clothes: [skirt(look.cloth, look.trim, 0.56, 0.14), bow([0, 0.84, 0.36], 0.36, look.trim)],
    right: held([rod(-0.5, 1.15, 0.04, steel), s.cone([0, 1.5, 0], [0.08, 0.3, 0.08], steel), s.sphere([0, 1.12, 0], 0.52, look.trim)]
                + [s.torus([0, 1.12, 0], 0.56, 0.05, '#ffd0e8') { rot: r, outline: false } for r in [[25, 0, 30], [-20, 0, 50], [70, 40, 0]]]),
  },

  '046_salem'(look): {
    mood: 'sly',
    pupil: 0.1,
    lines: look.eyes,
    whiskers: null,
    mouth: '#c9bfe8',
    fluffy: false,
    attack: 'sweep',
    ultimate: 'whirlwind',
    ears: [0.5, 0.54, -0.02],
    hat: hood(look.cloth, '#e06a12') + [s.tube([[0, 0.68, -0.05, 0.1], [0.03, 0.88, -0.08, 0.07], [0.14, 0.96, -0.1, 0.06]], '#58a83c')],
    shirt: look.trim,
    clothes: [collar(look.cloth), s.sphere([0, 0.82, 0.42], 0.2, gold), belt('#7b4fd6')],
    cape: cape(look.cloth, '#7b3fb0'),
    right: held([
      rod(-0.55, 1.5, 0.05, '#6b4a8a'),
      s.group([s.tube([[0, 0, 0, 0.17], [0.4, 0.1, 0, 0.19], [0.8, -0.08, 0, 0.12], [1, -0.42, 0, 0.01]], steel) { fade: '#b79bff' }], [0, 1.4, 0], [0, -35, 0], [1, 1, 0.3]),
      s.sphere([0, 1.44, 0], 0.26, look.cloth),
    ]),
  },

  '012_tepes'(look): {
    mood: 'sly',
    pupil: 0.12,
    lines: '#f4eefc',
    whiskers: '#e8e4f0',
    attack: 'thrust',
    hat: [
      s.group([s.cylinder([0, 0, 0], [0.74, 0.06, 0.74], '#2a2438'), s.cylinder([0, 0.26, 0], [0.44, 0.5, 0.44], '#2a2438') { top: 1.2 }, s.cylinder([0, 0.1, 0], [0.49, 0.14, 0.49], look.cloth)], [-0.06, 0.62, 0.08], [-4, 0, 10]),
      cat.onHead([patch(0.11, -0.31, 0.085, 0.13, rig.wedge, rig.ink, 1) + both, patch(0.11, -0.3, 0.05, 0.09, rig.wedge, white, 2) + both]),
    ],
    shirt: '#2a2438',
    clothes: [
      cat.onChest([spot(0, 0.12, 0.34, 0.56, white)]),
      s.gem([0, 0.78, 0.38], 0.2, look.eyes),
      s.prism([0.62, 1.2, -0.36], [0.95, 0.9, 0.08], [[-0.5, -0.45], [0.15, -0.35], [0.5, -0.02], [0.3, 0.1], [0.55, 0.55], [-0.5, 0.3]], look.cloth) { mirror: true, rot: [-12, -22, 0], round: 0.5 },
    ],
    cape: cape('#3a2850', look.cloth, 0.82),
    right: held([blade(1.25, 0.11), s.sphere([0, 0.17, 0], [0.38, 0.2, 0.38], look.trim), s.sphere([0, -0.2, 0], 0.14, look.trim)]),
  },

  '014_selachi'(look): {
    grin: true,
    fluffy: false,
    ultimate: 'leap',
    ears: null,
    whiskers: null,
    hat: hood(look.cloth, look.trim) + [
      s.prism([0, 0.9, -0.2], [0.9, 0.7, 0.34], [[-0.5, -0.45], [0.5, -0.45], [0.25, 0.1], [-0.15, 0.42], [-0.45, 0.5], [-0.3, 0]], look.cloth) { rot: [0, -70, 0], round: 0.9 },
      s.sphere([0.52, 0.58, 0.14], 0.17, rig.ink) + both,
      s.sphere([0.9, -0.22, -0.05], [0.55, 0.14, 0.34], look.cloth) { rot: [0, 0, -28], mirror: true },
    ] + [s.cone([p[0], p[1], 0.43], [0.2, 0.22, 0.1], white) { rot: [-25, 0, 180 - p[0] * 60], mirror: p[0] > 0 } for p in [[0, 0.5], [0.22, 0.47], [0.42, 0.39]]],
    clothes: [cat.onChest([spot(0, -0.03, 0.56, 0.66, white)]), s.tube([[0.12, 0.9, 0.36, 0.025], [0.14, 0.66, 0.42, 0.04]], look.eyes) + both],
    right: held([
      s.tube([[0, -0.25, 0, 0.055], [0, 0.7, 0, 0.04], [0.1, 1.3, 0.05, 0.03], [0.36, 1.55, 0.15, 0.02]], wood),
      s.tube([[0.36, 1.55, 0.15, 0.01], [0.62, 1.1, 0.35, 0.01]], white),
      s.group([s.sphere([0, 0, 0], [0.26, 0.42, 0.16], '#ff8a4a'), s.cone([0, -0.26, 0], [0.3, 0.24, 0.08], '#ff8a4a'), s.sphere([0.04, 0.08, 0.07], 0.06, rig.ink)], [0.7, 0.95, 0.41], [-20, 0, 27]),
      s.cylinder([0.1, 0.24, 0], [0.22, 0.1, 0.22], gold) { rot: [0, 0, 90] },
    ]),
  },

  '016_teru'(look): {
    attack: 'shoot',
    ultimate: 'fanfare',
    ears: [0.5, 0.4, 0],
    hat: [s.group([
      s.cylinder([0, 0.3, 0], [0.62, 0.66, 0.62], look.cloth) { top: 1.18 },
      s.torus([0, 0.62, 0], 0.8, 0.09, look.trim),
      s.cylinder([0, 0.08, 0], [0.67, 0.1, 0.67], look.trim),
      s.sphere([0, 0.02, 0.26], [0.6, 0.08, 0.5], '#22305e'),
      s.star([0, 0.35, 0.35], 0.3, look.trim),
      s.sphere([0, 0.86, 0.2], [0.26, 0.5, 0.26], '#f0504a'),
    ], [0, 0.55, 0.02], [-6, 0, 0])],
    clothes: [
      cat.onChest(buttons(look.trim, 0.13)),
      s.torus([0, 0.64, 0], 0.98, 0.13, '#f0504a') { rot: [0, 0, 35], size: [1, 0.18, 0.86] },
      s.sphere([0.38, 0.95, 0.04], [0.3, 0.13, 0.3], look.trim) + both,
    ],
    right: [s.group([
      s.lathe([0, 0.14, -0.2], [[0, 0], [0.055, 0], [0.055, 0.6], [0.12, 0.85], [0.3, 1], [0.26, 1]], look.trim) + forward,
      s.disc([0, 0.14, 0.79], [0.54, 0.01, 0.54], '#8a5210') { rot: [90, 0, 0], fade: '#f0a82a' },
      s.torus([0, 0.02, 0.2], 0.4, 0.07, look.trim) { rot: [0, 0, 90], size: [0.3, 0.07, 0.5] },
      s.box([0, -0.12, 0.46], [0.03, 0.34, 0.26], '#f0504a'),
    ], rot=[-18, 24, 0])],
  },

  '036_leo'(look): {
    mood: 'bold',
    brows: look.marks,
    fluffy: false,
    ultimate: 'lunge',
    ears: [0.52, 0.54, 0.1],
    hat: [rig.crown([0, 0.72, 0.14], 0.52)],
    clothes: [collar(look.trim, 0.24), belt(gold, 0.46), s.dome([0.42, 0.84, 0.04], 0.4, look.cloth) { rot: [0, 0, -30], mirror: true }, cat.onChest([patch(0, 0.06, 0.24, 0.24, s.starOutline(4), gold)])],
    cape: cape(look.trim, '#a82a30', 0.62),
    right: held([blade(1.4, 0.4), s.roundBox([0, 0.2, 0], [0.66, 0.13, 0.17], 0.05, gold), s.gem([0, 0.2, 0.08], 0.18, look.trim), rod(-0.25, 0.2, 0.055, leather)]),
  },

  '038_greg'(look): {
    mood: 'bold',
    brows: '#3c4450',
    girth: 1.28,
    ultimate: 'leap',
    ears: [0.42, 0.56, -0.14],
    hat: [helmet('#a9793f', '#6e7885', [
      s.tube([[0.55, 0.15, 0.1, 0.15], [0.88, 0.25, 0.12, 0.13], [1.02, 0.55, 0.14, 0.08], [0.95, 0.78, 0.14, 0.02]], look.trim) + both,
      s.sphere([0, 0.48, 0], 0.18, '#6e7885'),
    ])],
    sleeves: look.fur,
    clothes: [cat.onChest([spot(0, -0.02, 0.44, 0.7, '#d5dae0')]), s.sphere([0, 0.92, 0.34], 0.3, look.trim) { around: 9 }, belt(leather, 0.42), s.cylinder([0, 0.42, 0.41], [0.22, 0.05, 0.22], gold) + forward],
    right: held([rod(-0.3, 0.9, 0.06, wood), s.roundBox([0.05, 1, 0], [0.56, 0.54, 0.9], 0.14, '#9aa0ad'), s.roundBox([0.05, 1, 0], [0.61, 0.59, 0.18], 0.08, leather)]),
  },

  '043_mikel'(look): {
    local glove(side) = [s.sphere([0.03 * side, 0.08, 0.14], [0.5, 0.48, 0.56], look.cloth), s.sphere([-0.18 * side, 0.14, 0.1], 0.22, look.cloth), s.torus([-0.04 * side, 0, -0.09], 0.4, 0.13, white) { rot: [75, 25 * side, 0] }],
    mood: 'bold',
    grin: true,
    attack: 'jab',
    ultimate: 'uppercut',
    hat: [
      s.cylinder([0, 0.37, 0], [1.36, 0.16, 1.14], look.cloth) { top: 0.85 },
      s.tube([[0, 0.36, -0.55, 0.09], [0.25, 0.3, -0.8, 0.08], [0.42, 0.1, -0.92, 0.04]], look.cloth) + both,
      cat.onHead([spot(-0.53, -0.2, 0.26, 0.09, '#fff0d8', 3, turn) for turn in [35, -35]]),
    ],
    shirt: look.fur,
    clothes: [
      cat.onChest([spot(0, 0.08, 0.46, 0.5, '#f6dfbd')]),
      s.cylinder([0.19, 0.3, 0], [0.46, 0.26, 0.56], '#3f6fd8') + both,
      belt('#2a2438', 0.47),
      s.sphere([0, 0.48, 0.4], [0.38, 0.3, 0.1], gold),
    ],
    right: glove(1),
    left: glove(-1),
  },

  '044_pamela'(look): {
    local bubble(at, size) = s.sphere(at, size, '#9fe0ff') { fade: '#ffeaff', glow: true },
    mood: 'lashes',
    attack: 'sweep',
    ultimate: 'pirouette',
    ears: [0.48, 0.42, -0.1],
    hat: [s.tube([[-0.6, 0.3, 0.2, 0.05], [-0.33, 0.52, 0.2, 0.06], [0, 0.59, 0.2, 0.06], [0.33, 0.52, 0.2, 0.06], [0.6, 0.3, 0.2, 0.05]], look.cloth), bow([0.64, 0.26, 0.26], 0.3, '#9a6bff') + both]
         + [s.sphere([p[0], p[1], 0.18], [0.24, 0.28, 0.12], white) { mirror: p[0] > 0, rot: [0, 0, -p[0] * 70] } for p in [[0, 0.72], [0.19, 0.69], [0.37, 0.61]]],
    clothes: [
      skirt(look.cloth, white, 0.6, 0.24),
      s.sphere([0, 0.44, 0.36], [0.56, 0.42, 0.28], white),
      cat.onChest([spot(0, 0.16, 0.4, 0.36, white)]),
      bow([0, 0.86, 0.36], 0.26, '#9a6bff'),
      bow([0, 0.64, -0.44], 0.62, white),
    ],
    right: held([rod(-0.2, 0.7, 0.04, '#9a6bff'), s.torus([0, 0.98, 0], 0.6, 0.09, '#ff8fc7') + forward, bubble([0, 0.98, 0], [0.46, 0.46, 0.3]), bubble([0.2, 1.48, 0.05], 0.25), bubble([0.48, 1.28, 0], 0.15)]),
  },

  '047_yarka'(look): {
    mood: 'sly',
    pupil: 0.15,
    attack: 'bow',
    ultimate: 'snipe',
    ears: [0.5, 0.4, -0.04],
    hat: [s.group([
      s.cone([0, 0.22, -0.06], [0.74, 0.52, 1.05], look.cloth) { rot: [-16, 0, 0] },
      s.sphere([0, 0, 0.06], [0.82, 0.2, 1.3], '#2d7038'),
      s.leaf([0.26, 0.42, -0.16], [0.24, 0.8, 0.06], '#f0504a') { rot: [-32, 30, -14], fade: '#ffcf4a' },
    ], [0, 0.58, 0.02], [0, 0, 7])],
    clothes: [
      skirt(look.cloth, '#2d7038', 0.46, 0.3),
      collar(look.trim, 0.17),
      s.torus([0, 0.64, 0], 0.98, 0.1, leather) { rot: [0, 0, -35], size: [1, 0.13, 0.84] },
      s.group([s.cylinder([0, 0, 0], [0.28, 0.66, 0.28], leather), s.leaf([0, 0.5, 0.07], [0.16, 0.36, 0.05], white) { around: 3 }], [0.3, 0.8, -0.52], [-12, 0, -42]),
    ],
    left: [s.group([
      s.tube([[0, -0.8, -0.22, 0.03], [0, -0.5, 0.02, 0.055], [0, 0, 0.12, 0.065], [0, 0.5, 0.02, 0.055], [0, 0.8, -0.22, 0.03]], wood),
      s.tube([[0, -0.78, -0.22, 0.012], [0, 0.78, -0.22, 0.012]], white),
      s.leaf([0, 0.88, -0.22], [0.18, 0.3, 0.06], '#7fd13b'),
    ], [-0.12, 0.14, 0.1], [20, -60, 14])],
  },

  '050_arzen'(look): {
    mood: 'bold',
    brows: '#6d82b0',
    attack: 'thrust',
    ears: [0.42, 0.56, -0.1],
    hat: [helmet(look.cloth, look.trim, [s.star([0, 0.2, 0.62], 0.42, look.trim) { rot: [-15, 0, 0] }] + [
      s.leaf([0.8 + 0.07 * i, 0.4 - 0.17 * i, -0.05], [0.26, 0.74 - 0.1 * i, 0.1], white) { rot: [-10, 0, -24 - 26 * i], mirror: true }
      for i in [0, 1, 2]
    ])],
    clothes: [belt(look.trim, 0.46), s.dome([0.42, 0.84, 0.04], 0.44, look.trim) { rot: [0, 0, -30], mirror: true }, cat.onChest([patch(0, 0.1, 0.28, 0.28, s.starOutline(), look.trim)])],
    cape: cape(white, '#8fa8f0', 0.66),
    right: held([rod(-0.35, 0.3, 0.05, look.cloth), s.cone([0, 1.05, 0], [0.32, 1.6, 0.32], steel), s.cone([0, 0.28, 0], [0.5, 0.24, 0.5], look.trim)]),
    left: shield([s.sphere([0, 0, 0], [0.86, 0.2, 1], look.cloth), s.torus([0, 0, 0], 0.94, 0.1, look.trim) { size: [0.94, 0.1, 1.08] }, s.star([0, 0.1, 0], 0.62, look.trim) { rot: [-90, 0, 0] }]),
  },

  '052_saya'(look): {
    mood: 'lashes',
    attack: 'sweep',
    ultimate: 'pirouette',
    hat: [
      blossom([0.44, 0.46, 0.36], 0.48, look.cloth),
      blossom([0.66, 0.24, 0.3], 0.28, white),
      s.tube([[0.72, 0.2, 0.24, 0.02], [0.84, -0.1, 0.24, 0.045]], look.trim),
      cat.onHead([spot(0.2, 0.27, 0.09, 0.06, look.trim, 1) + both]),
    ],
    clothes: [
      skirt(look.trim, white, 0.54, 0.14),
      belt(white, 0.62),
      s.sphere([0.45, 0.6, 0.08], [0.3, 0.52, 0.36], look.cloth) + both,
      collar(look.trim, 0.12),
      s.sphere([0, 0.8, 0.42], 0.22, gold),
      bow([0, 0.7, -0.46], 0.75, look.trim),
    ],
    right: held([s.group([
      s.cylinder([0, 0, 0], [1.5, 0.04, 1.5], white) { arc: 125 },
      s.torus([0, 0, 0], 1.56, 0.16, look.cloth) { arc: 125, size: [1.56, 0.07, 1.56] },
      s.cylinder([0, 0, 0.44], [0.24, 0.06, 0.24], look.trim) { outline: false },
    ], [0.04, 0.02, 0.1], [-100, 0, 0])]),
  },

  '052_hyur'(look): {
    mood: 'sleepy',
    ears: [0.54, 0.36, 0.04],
    hat: [
      s.tube([[0, 0.44, -0.08, 0.44], [-0.04, 0.8, -0.16, 0.31], [-0.36, 1.06, -0.24, 0.19], [-0.78, 0.96, -0.24, 0.11], [-0.98, 0.62, -0.18, 0.05]], look.trim),
      s.torus([0, 0.5, -0.04], 1.1, 0.2, white) { rot: [-8, 0, 0] },
      s.star([-1, 0.46, -0.16], 0.38, look.eyes) + glow,
      s.star([0.04, 0.8, 0.19], 0.22, look.cloth) { rot: [-25, 0, 10], outline: false },
      cat.onHead([spot(0, -0.25, 0.56, 0.36, look.marks)]),
    ],
    clothes: [cat.onChest(buttons(look.trim) + [patch(0.24, -0.08, 0.16, 0.16, s.starOutline(), look.trim) + both]), collar(white, 0.15)],
    right: held([
      s.tube([[0, -0.5, 0, 0.045], [0, 0.5, 0, 0.045], [0, 1.2, 0, 0.045], [0.14, 1.48, 0, 0.045], [0.42, 1.48, 0, 0.045], [0.52, 1.3, 0, 0.04]], wood),
      s.group([s.tube([[0.1, 0.26, 0, 0.01], [-0.12, 0.17, 0, 0.09], [-0.19, 0, 0, 0.12], [-0.1, -0.19, 0, 0.09], [0.16, -0.24, 0, 0.01]], look.eyes) + glow], [0.62, 1, 0], [0, 0, 27], 1.2),
    ]),
  },
}
