local clips = import 'clips.libsonnet';
local c = import 'creature.libsonnet';
local rig = import 'rig.libsonnet';
local roster = import 'roster.libsonnet';
local s = import 'shapes.libsonnet';

local spot = rig.spot, ink = rig.ink;
local both = { mirror: true }, glow = { glow: true }, plain = { outline: false };
local white = '#ffffff', steel = '#dbe4ee';
// A face on a round trunk is turned up towards the camera.
local ball(y, size, color, marks, width=0.8) =
  s.group([s.sphere([0, 0, 0], size, color), c.face([0, 0, 0], size, 0.02, width * size[0], marks)], [0, y, 0], [-20, 0, 0]);

local bodies = {
  dustBunny(color): c.body(1.5, 0.55, [
    ball(0.55, [1.15, 1.02, 1.05], color, c.beads() + c.scowl + [spot(0, -0.13, 0.12, 0.09, '#ff7aa8'), spot(0.045, -0.25, 0.1, 0.17, white) + both]),
    s.cone([0.58, 0.42, 0], [0.34, 0.32, 0.34], color) { rot: [0, 0, -105], mirror: true },
    s.sphere([0, 0.35, -0.55], 0.36, '#efe6ff'),
  ], rig.pair('Ear', [0.2, 0.95, -0.05], [
    s.group([s.sphere([0, 0, 0], [0.3, 0.8, 0.2], color), s.disc([0, 0.03, 0.105], [0.15, 0.01, 0.5], '#ffb8d8') { rot: [90, 0, 0] }], [0.3, 1.3, -0.16], [-18, 0, -14]),
  ])),

  pea(color): c.body(1.35, 0.55, [ball(0.6, [1.08, 1.04, 1.04], color, c.glare() + c.frown)], c.feet(0.25, 0.28, '#3f8f1e') + [
    rig.bone('Crest', [0, 1.05, -0.1], [s.sphere([0.22, 1.28, -0.14], [0.5, 0.1, 0.28], '#3fa82c') { rot: [0, 0, 38], mirror: true }]),
  ]),

  windupMouse(color): c.body(1.3, 0.6, [
    s.sphere([0, 0.5, 0], [0.95, 0.8, 1.25], color),
    s.cone([0, 0.42, 0.66], [0.5, 0.5, 0.44], '#b8f5ea') { rot: [90, 0, 0] },
    s.sphere([0, 0.42, 0.92], 0.19, '#ff5d7a'),
    c.face([0, 0.5, 0], [0.95, 0.8, 1.25], 0.17, 0.66, c.glare()),
    s.cylinder([0.44, 0.22, -0.08], [0.44, 0.14, 0.44], '#ffcf4a') { rot: [0, 0, 90], mirror: true },
    s.group([s.sphere([0, 0, 0], [0.5, 0.5, 0.12], color), s.disc([0, 0, 0.065], [0.3, 0.01, 0.3], '#ffb8c8') { rot: [90, 0, 0] }], [0.4, 0.98, 0.16], [-25, 12, 0]) + both,
  ], [
    rig.bone('Spinner', [0, 0.85, -0.28], [s.cylinder([0, 0.98, -0.28], [0.09, 0.4, 0.09], '#ffcf4a'), s.sphere([0.17, 1.22, -0.28], [0.34, 0.3, 0.1], '#ffcf4a') + both]),
    rig.bone('Tail', [0, 0.4, -0.55], [s.tube([[0, 0.35, -0.55, 0.045], [0.15, 0.45, -0.95, 0.04], [-0.05, 0.75, -1.1, 0.03]], '#ff8fa8')]),
  ]),

  cucumber(color): c.body(2.3, 0.6, [
    s.group([
      s.capsule([0, 0, 0], [0.92, 2.05, 0.92], color) { fade: '#5fc95a' },
      c.face([0, 0, 0], [0.92, 100, 0.92], 0.36, 0.78, c.glare('#fff7a8') + c.grin),
      s.group([s.sphere([0, -0.45, 0.45], 0.13, '#b6ec7a') { around: 3 }], rot=[0, 20, 0]) + plain,
      s.group([s.sphere([0, -0.1, 0.45], 0.13, '#b6ec7a') { around: 3 }], rot=[0, 60, 0]) + plain,
    ], [0, 1.13, -0.08], [-10, 0, 0]),
  ], c.feet(0.24, 0.3, '#1c6b35') + c.arms(0.54, 0.95, 0.24, '#1c6b35') + [
    rig.bone('Crest', [0, 2.1, -0.25], [s.star([0, 2.18, -0.27], 0.6, '#ffd93b') { rot: [-80, 0, 0] }]),
  ]),

  tinCan(color): c.body(1.8, 0.95, [
    s.cylinder([0, 0.86, 0], [1.7, 1.25, 1.7], color),
    s.lathe([0, 1.44, 0], [[0.84, 0], [0.91, 0], [0.91, 0.16], [0.78, 0.16], [0.76, 0.08], [0, 0.08]], steel),
    s.cylinder([0, 0.27, 0], [1.82, 0.14, 1.82], steel),
    c.face([0, 0.9, 0], [1.7, 100, 1.7], 0.06, 1.2, c.glare() + [rig.stroke([[-0.26, -0.33], [0, -0.29], [0.26, -0.33]], 0.07, ink), rig.patch(0.2, -0.25, 0.12, -0.15, rig.wedge, white, 4) + both]),
    rig.canvas([0, 0.86, 0], [1.7, 100, 1.7], [spot(-0.08, 0, 0.7, 0.42, '#ffcf4a'), rig.patch(0.36, 0, 0.4, 0.36, rig.wedge, '#ffcf4a', turn=-90)], 'back'),
  ], c.feet(0.45, 0.46, '#414f8a') + c.arms(1.02, 0.7, 0.42, '#414f8a') + [
    rig.bone('Crest', [0, 1.54, 0.3], [s.torus([0, 1.7, 0.02], 0.62, 0.13, '#ffcf4a') { rot: [28, 0, 0] }]),
  ]),

  sprayBottle(color): c.body(2.2, 0.62, [
    s.lathe([0, 0.12, 0], [[0, 0], [0.48, 0.02], [0.56, 0.4], [0.44, 0.9], [0.18, 1.25]], color) { fade: '#a8e6ff' },
    c.face([0, 0.55, 0], [1.14, 1.9, 1.14], 0.2, 0.82, c.glare() + c.pout),
    s.cylinder([0, 1.42, 0], [0.46, 0.18, 0.46], '#ff5d5d'),
  ], c.feet(0.28, 0.3, '#1f72c2') + [rig.bone('Bip001 Head', [0, 1.45, 0], [
    s.roundBox([0, 1.76, 0.02], [0.44, 0.48, 0.9], 0.12, white),
    s.cylinder([0, 1.8, 0.56], [0.32, 0.24, 0.32], '#ff5d5d') { rot: [90, 0, 0], top: 0.7 },
    s.cone([0, 1.4, 0.38], [0.18, 0.4, 0.14], '#ff5d5d') { rot: [160, 0, 0] },
  ])]),

  moth(color): c.body(2.3, 0.5, [
    ball(1.55, [0.86, 0.82, 0.82], '#ffe6f7', c.beads('#5a1860') + c.pout, 0.9),
    s.sphere([0, 1.3, -0.42], [0.5, 0.5, 0.75], '#a83cb0') { rot: [-30, 0, 0] },
    s.sphere([0.24, 2.12, 0], [0.17, 0.52, 0.08], '#ffcf4a') { rot: [0, 0, -28], mirror: true },
  ], rig.pair('Wing', [0.25, 1.6, -0.2], [s.group([
    s.sphere([0.55, 0, 0.16], [1.1, 0.08, 0.8], color),
    s.sphere([0.36, -0.03, -0.38], [0.7, 0.08, 0.55], '#a83cb0'),
    s.disc([0.68, 0.05, 0.18], [0.44, 0.01, 0.42], '#fff08a'),
    s.disc([0.68, 0.065, 0.18], [0.22, 0.01, 0.22], '#5a1860'),
  ], [0.2, 1.6, -0.25], [35, 0, 0], [1, 1, -1])])),

  laundryBasket(color): c.body(2.2, 1, [
    s.cylinder([0, 0.62, 0], [1.45, 0.9, 1.45], '#e0b066') { top: 1.28 },
    s.cylinder([0, 0.6, 0], [1.66, 0.18, 1.66], '#b98240') { top: 1.05, outline: false },
    s.torus([0, 1.08, 0], 2.05, 0.22, '#b98240'),
    s.sphere([0.55, 0.88, 0.82], [0.28, 0.62, 0.14], '#ff5d7a') { rot: [10, 35, 0], fade: white },
  ], c.feet(0.42, 0.4, '#5c2f8f') + [rig.bone('Bip001 Head', [0, 1, 0], [
    ball(1.35, [1.6, 1.35, 1.5], color, c.slits('#fff08a'), 0.68),
    s.sphere([0.6, 1.4, -0.3], 0.8, '#a98be8') + both,
  ], rig.pair('Ear', [0.3, 1.9, -0.2], [s.sphere([0.45, 2.15, -0.25], [0.36, 0.8, 0.22], color) { rot: [-15, 0, -28] }]))]),

  lemon(color): c.body(1.9, 0.7, [
    ball(0.75, [1.4, 1.2, 1.2], color, [rig.stroke([[0.4, y], [0.12, 0.05]], 0.09, ink, 1) + both for y in [0.22, -0.06]] + c.pout + c.blush('#ffa63d'), 0.68),
    s.cone([0.76, 0.75, 0], [0.46, 0.3, 0.46], color) { rot: [0, 0, -90], top: 0.3, mirror: true },
    s.cylinder([0, 1.36, -0.1], [0.36, 0.16, 0.36], '#4a4050'),
  ], c.feet(0.3, 0.3, '#4f9a2a') + [rig.bone('Crest', [0, 1.4, -0.1], [s.tube([[0, 1.4, -0.1, 0.05], [0.12, 1.78, -0.1, 0.045]], '#8a5a33')], [
    rig.bone('Spinner', [0.14, 1.86, -0.1], [s.star([0.14, 1.86, -0.1], 0.5, '#ff6a2b') { rot: [-50, 0, 0], fade: '#ffe14a', glow: true }]),
  ])]),

  vacuum(color): c.body(1.7, 1.2, [
    s.lathe([0, 0.1, 0], [[0, 0], [1.12, 0], [1.2, 0.3], [1.08, 0.62], [0, 0.68]], color),
    s.lathe([0, 0.12, 0], [[1.16, 0], [1.28, 0.05], [1.28, 0.3], [1.16, 0.36]], '#3b3550') { arc: 170 },
    s.group([s.cone([0, 0.3, 1.31], [0.24, 0.26, 0.08], white) { rot: [0, 0, 180] }], rot=[0, 11, 0]) + both + plain,
    s.group([s.cone([0, 0.3, 1.31], [0.24, 0.26, 0.08], white) { rot: [0, 0, 180] }], rot=[0, 32, 0]) + both + plain,
    s.cylinder([0.5, 0.85, -0.72], [0.26, 0.6, 0.26], steel) { rot: [-30, 0, 0], top: 1.3, mirror: true },
  ], [
    rig.bone('Bip001 Head', [0, 0.7, 0.1], [ball(0.95, [1.25, 1.15, 1.2], '#3b3550', [
      s.group([spot(0, 0, 0.74, 0.66, white), spot(0, -0.02, 0.46, 0.46, '#ff2b4a', 2), spot(0, -0.02, 0.2, 0.2, ink, 4)]) + glow,
      spot(0, 0.15, 0.8, 0.46, '#3b3550', 6, 180, 180),
    ])]),
    rig.bone('Spinner', [0, 0.06, 0], [s.box([0, 0.07, 1.25], [0.2, 0.05, 0.55], '#ffcf4a') { around: 6, outline: false }]),
  ]),

  snowball(color): c.body(1.6, 0.7, [
    ball(0.68, [1.36, 1.3, 1.3], color, c.beads() + c.scowl + [spot(x, -0.3 - x * x * 1.5, 0.09, 0.09, ink) for x in [-0.2, -0.07, 0.07, 0.2]], 0.7),
    s.sphere([0, 0.95, -0.1], [1.1, 0.84, 1], white) + plain,
    s.cone([0, 0.8, 0.85], [0.2, 0.62, 0.2], '#ff8a2b') { rot: [80, 0, 0] },
    s.sphere([0.68, 0.85, -0.05], [0.34, 0.5, 0.5], '#ff5d7a') + both,
    s.tube([[-0.66, 1, -0.08, 0.06], [-0.32, 1.36, -0.12, 0.06], [0.32, 1.36, -0.12, 0.06], [0.66, 1, -0.08, 0.06]], '#c2305a'),
  ], [rig.bone('Crest', [0, 1.2, -0.3], [s.gem([0.14, 1.3, -0.42], [0.32, 0.7, 0.32], '#e6fbff') { rot: [-30, 0, -22], mirror: true }])]),

  sauceSlime(color): c.body(1.4, 0.6, [
    s.lathe([0, 0, 0], [[0.5, 0], [0.62, 0.3], [0.48, 0.72], [0.16, 1.02]], color) { smooth: true, fade: '#ff8a3d' },
    c.face([0, 0.3, 0], [1.26, 1.44, 1.26], 0.24, 0.78, c.glare() + c.grin),
  ], [rig.bone('Crest', [0, 0.95, 0], [s.tube([[0, 0.92, 0, 0.2], [0.16, 1.34, -0.06, 0.04]], '#ff8a3d') { fade: '#ffc04a' }])]),
};

{
  ['CH/enemy/%s.json' % monster.id]: { children: [bodies[monster.id](monster.color)] }
  for monster in roster.monsters
} + { 'Animation/Monster.json': clips.monster }
