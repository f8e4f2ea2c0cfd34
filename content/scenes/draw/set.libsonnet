// What stands in the draw scene: a hilltop at dusk, two kittens in boxes and the dough cat on its cushion. The camera
// looks along +z.
local cat = import 'cat.libsonnet';
local p = import 'particles.libsonnet';
local rig = import 'rig.libsonnet';
local s = import 'shapes.libsonnet';

local facingCamera = { rot: [-90, 0, 0] };
local both = { mirror: true };
local halo(at, size, color) = s.quad(at, size, color) + facingCamera;
local halos(name, parts) = s.model(name, parts, p.light('soft'));
local lamplight = '#ffd66b';

// The sky

local constellation = [[-5, 0], [-5.6, 5], [-4.4, 10], [-1.6, 7], [1.6, 7], [4.4, 10], [5.6, 5], [5, 0], [0, -2.6], [-5, 0]];
local twinkles(at, box, size, count) = { position: at } + p.effect('twinkles', [
  p.aura(picture, ['#ffffff', '#ffeeb0', '#bcd8ff'], count / 4, size=size * (if picture == 'dot' then 0.3 else 1), rise=0, lifetime=4)
  { shape: 'Box', box: box, prewarm: true, maxParticles: count * 2, sizeOverLife: [[0, 0], [0.3, 1], [0.5, 0.6], [0.7, 1], [1, 0]] }
  for picture in ['dot', 'sparkle']
]);
local heavens = [
  s.model('sky', [s.quad([0, 60, 70], [100, 1, 150]) + facingCamera], s.materials.flat),
  twinkles([0, 72, 66], [64, 120, 1], 1.5, 150),
  halos('moonlight', [halo([-9, 21, 65], 24, '#ffe9c070')]),
  s.model('moon', [
    s.disc([-9, 21, 64], 8, '#fff6d8') + facingCamera,
    // Its craters make a paw print.
    s.group([s.disc([0, -0.7, 0], [2.8, 1, 2.2]) + facingCamera] + [
      s.disc(at, 1.1) + facingCamera + both
      for at in [[0.7, 1.5, 0], [1.9, 0.5, 0]]
    ], [-9, 21, 63.5], [0, 0, 15]) { color: '#f6dfb0' },
  ], s.materials.flat),
  s.model('constellation', [s.group(
    [s.tube([point + [0, 0.09] for point in constellation], '#b9c8ff70') { smooth: false }]
    + [s.star(point + [-0.3], 1.3, '#fff2b8') for point in constellation[1:] + [[-2.2, 3.2], [2.2, 3.2]]],
    [-5, 72, 62],
    [-25, 0, 12],
    1.4,
  )], s.materials.glass),
];

// The land

local window(at) = s.box(at, [0.4, 0.55, 0.1], lamplight);
local house(x, y, z, size) = s.group([
  s.box([0, 0.4, 0], [1.8, 2, 1], '#3a2f80'),
  s.cone([0, 2, 0], [2.8, 1.3, 1.6], '#2c2468') { facets: 4 },
  window([0.4, 0.8, -0.55]) + both,
], [x, y, z], size=size);
local tower = s.group([
  s.cylinder([0, 6, 0], [1, 14, 1]),
  s.sphere([0, 14, 0], [3.6, 2.9, 2]),
  s.cone([1.1, 15.6, 0], [1.2, 1.5, 0.6]) { rot: [0, 0, -22], mirror: true },
  s.sphere([0.7, 14, -1], [0.5, 0.75, 0.2], lamplight) + both,
] + [
  s.roundBox([if i % 2 == 0 then 1 else -1, 3.4 + 2.4 * i, 0], [3.8, 0.55, 2], 0.25)
  for i in std.range(0, 3)
], [7.5, 1, 46]) { color: '#4a3a98' };
local distance = s.model('distance', [
  s.sphere([-14, -4, 52], [44, 17, 8], '#7a55b4'),
  s.sphere([14, -4, 48], [40, 15, 8], '#6a4cac'),
  tower,
  s.sphere([-4, -4, 34], [46, 11.4, 8], '#473c96'),
  house(-8, 1.2, 30, 1),
  house(-4.8, 1.4, 31, 0.8),
  house(-1.6, 1.3, 30, 1.1),
  house(2.2, 1, 31, 0.75),
], s.materials.flat);

local bush(x, z, size) = s.group([s.sphere([0, 0.4, 0], 1.8), s.sphere([0.9, 0.2, -0.2], 1.2) + both], [x, 0, z], size=size) { color: '#2f8f86' };
local flower(x, z, color) = s.group([
  s.cylinder([0, 0.12, 0], [0.04, 0.24, 0.04], '#2a7a66'),
  s.group([s.sphere([0, 0, 0.1], [0.13, 0.05, 0.15], color) { around: 5 }, s.sphere([0, 0.02, 0], 0.09, '#ffd23f')], [0, 0.26, 0], [-45, 0, 0]),
], [x, 0, z]) { outline: false };
local tuft(x, z) = s.group([s.cone([0.08 * i, 0.12, 0], [0.09, 0.34 - 0.08 * i * i, 0.06], '#59c49a') { rot: [0, 0, -18 * i] } for i in [-1, 0, 1]], [x, 0, z]);
local bulbs = [[i * 0.9, 4.5 + 0.05 * i * i, 6] for i in std.range(-5, 5)];
local hilltop = [
  s.model('lawn', [s.disc([0, -0.01, -3], [34, 1, 25], '#55b896') { fade: '#1f5a78' }], s.materials.flat),
  s.model('grass', [tuft(at[0], at[1]) for at in [[-2.2, -1.6], [1.7, -2.6], [-0.7, -3.6], [2.5, -0.8], [0.9, -4.8], [-1.6, -5], [-2.9, 0]]], s.materials.flat),
  s.model('garden', [
    bush(-5, 7.5, 1.3),
    bush(-2.6, 8.4, 0.9),
    bush(3, 8.2, 1),
    bush(5.2, 7, 1.4),
    flower(-2.1, -2.1, '#ffffff'),
    flower(2.1, -1.9, '#ff9db8'),
    flower(2.9, -0.4, '#ffffff'),
    flower(-2.6, -0.9, '#a5e9ff'),
    s.cylinder([4.9, 3, 6], [0.2, 6, 0.2], '#8a5230') + both,
    s.tube([[at[0], at[1] + 0.18, at[2], 0.015] for at in bulbs], '#2a1b33'),
  ] + [s.sphere(at, [0.24, 0.3, 0.24], '#fff0b0') { glow: true, outline: false } for at in bulbs]),
  halos('lamplight', [halo([at[0], at[1], 5.7], 1.5, lamplight + '90') for at in bulbs]),
  p.effect('fireflies', [
    p.aura('soft', ['#eaff9a', '#ffe9a0'], 7, 5, 0.22, 0.35, 4) + p.glow('soft') { prewarm: true, orbit: 9, sizeOverLife: p.fadeInOut },
  ]) { position: [0, 0.6, 1] },
];

// The cats

local box(name, x, turn, look, costume) = {
  name: name,
  position: [x, 0, 2.4],
  rotation: [0, 180 + turn, 0],
  children: [
    s.model('box', [
      s.box([0, 0.55, 0], [1.7, 1.1, 1.5], '#e9ae68'),
      s.quad([0, 1.11, 0], [1.55, 1, 1.35], '#6b3f22'),
      s.box([1.08, 1.25, 0], [0.6, 0.05, 1.5], '#f7c987') { rot: [0, 0, 32], mirror: true },
      s.box([0, 0.96, 0.92], [1.7, 0.05, 0.46], '#f7c987') { rot: [38, 0, 0] },
      s.group([rig.spot(0, 0, 0.36, 0.28, null)] + [rig.spot(at[0], at[1], 0.13, 0.15, null) + both for at in [[0.09, 0.25], [0.24, 0.14]]], [0, 0.3, 0.75])
      { color: '#a5622f', outline: false },
    ], shadow=1.2),
    // The timeline poses it.
    cat.body(name, look, costume) { position: [0, 0.55, 0], components+: { Animator:: null, Collider:: null, MeshRenderer+: { shadow: 0 } } },
  ],
};
local kitten(fur, pattern, marks, eyes) = { fur: fur, pattern: pattern, marks: marks, eyes: eyes, cloth: fur };

local doughAt = [0, 0.9, 0], doughSize = [2.8, 2.3, 2.4], doughColor = '#fffaf0';
local painted(name, marks) = s.model(name, [rig.canvas(doughAt, doughSize, marks)], s.materials.flat);
local line(points, width=0.07) = rig.stroke(points, width, rig.ink, 2) + both;
local smile = line([[0, 0.02], [0.07, -0.1], [0.17, -0.1], [0.23, -0.02]], 0.05);
local doughModel = s.model('doughModel', [
  s.sphere(doughAt, doughSize, doughColor),
  s.group([
    s.lathe([0, 0, 0], [[0.46, -0.3], [0.42, 0.1], [0.24, 0.48], [0.08, 0.68], [0, 0.71]], '#ffc98a') { size: [1, 1, 0.6], smooth: true },
    s.cone([0, 0.26, 0.17], [0.46, 0.56, 0.16], '#ff9fb0') { outline: false },
  ], [0.78, 1.78, 0.1], [0, 0, -27]) + both,
  s.sphere([0.5, 0.17, 1.05], [0.56, 0.38, 0.5], doughColor) + both,
  s.tube([[-1, 0.25, -0.3, 0.2], [-1.5, 0.3, 0.1, 0.21], [-1.62, 0.8, 0.1, 0.22]], '#ffc98a'),
  rig.canvas(doughAt, doughSize, [
    rig.spot(0.86, -0.1, 0.42, 0.25, '#ffb3c4') + both,
    rig.spot(0, 0.08, 0.15, 0.1, '#f2708c', 3),
  ]),
]) {
  rotation: [0, 180, 0],
  children: [
    { name: 'calmFace', children: [
      painted('asleep', [smile, line([[0.34, 0.26], [0.46, 0.15], [0.62, 0.15], [0.74, 0.26]])]),
      painted('awake', [
        smile,
        rig.spot(0.52, 0.24, 0.36, 0.44, rig.ink, 2) + both,
        rig.patch(0.52, 0.26, 0.26, 0.3, s.starOutline(4, 0.4), '#fff2a8', 4) + both,
      ]),
    ] },
    painted('squeezedFace', [
      rig.stroke([[0.72, 0.4], [0.36, 0.24]], 0.08, rig.ink, 2) + both,
      rig.stroke([[0.72, 0.1], [0.36, 0.24]], 0.08, rig.ink, 2) + both,
      rig.spot(0, -0.18, 0.26, 0.3, '#b8344f', 2),
    ]),
    painted('starMark', [rig.patch(0, 0.66, 0.5, 0.5, s.starOutline(), '#ffc21f', 2)]),
  ],
};
local dough = {
  name: 'dough',
  position: [0, 0.42, 0],
  children: [
    { name: 'catDoughBone', position: [0, 1.7, 0] },
    {
      name: 'doughBody',
      components: { DoughBody: { bone: '../catDoughBone', calmFace: 'calmFace', squeezedFace: 'squeezedFace' } },
      children: [{ name: 'turned', children: [doughModel] }],
    },
  ],
};
local cushion = s.model('cushion', [
  s.roundBox([0, 0.26, 0], [3.5, 0.52, 3], 0.26, '#e2506a'),
  s.sphere([1.72, 0.24, -1.46], 0.34, '#ffd23f') + both,
], shadow=2.3);

{
  halo: halo,
  halos: halos,
  objects: heavens + [distance] + hilltop + [
    box('firstCat', -1.95, -14, kitten('#ffb45a', 'tabby', '#dd7a22', '#58b847'), { grin: true }),
    box('secondCat', 1.95, 14, kitten('#7c7c96', 'tuxedo', '#ffffff', '#ffd93b'), {}),
    cushion,
    // Night falls on all but the cats when the pillar of light rises.
    s.model('nightfall', [s.quad([0, 15.02, 4], [30, 1, 30]) + facingCamera, s.quad([0, 0.02, -11], [30, 1, 30])], s.materials.glass) { components+: { MeshRenderer+: { order: -2, tint: '#120a30' } } },
    dough,
  ],
}
