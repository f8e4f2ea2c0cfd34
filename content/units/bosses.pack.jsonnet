// Bosses are built at the size of a monster and then enlarged, so that they share its clips.
local cat = import 'cat.libsonnet';
local clips = import 'clips.libsonnet';
local costumes = import 'costumes.libsonnet';
local c = import 'creature.libsonnet';
local p = import 'particles.libsonnet';
local rig = import 'rig.libsonnet';
local roster = import 'roster.libsonnet';
local s = import 'shapes.libsonnet';

local spot = rig.spot, stroke = rig.stroke, ink = rig.ink;
local both = { mirror: true }, smooth = { smooth: true }, plain = { outline: false };
local forward = { rot: [90, 0, 0] };
local white = '#ffffff', gold = '#ffcf4a', card = '#d9a35f';
local scale = 2.6;

local body(height, trunk, limbs) = c.body(height, 0.8, trunk, limbs, scale);
local head(pivot, parts, children=[]) = rig.bone('Bip001 Head', pivot, parts, children);
local stitches(x, y, length, color, turn=0) =
  s.group([stroke([[-length / 2, 0], [length / 2, 0]], 0.025, color, 2)] + [stroke([[at * length, -0.05], [at * length, 0.05]], 0.025, color, 2) for at in [-0.3, 0, 0.3]], [x, y, 0], [0, 0, turn]);
local square = [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]];
local crown = rig.crown;
local smoke(colors) = p.effect('Smoke', [p.aura('flame', colors, 14, 2.2, 1.1, 2.5, 1.3) { radius: [1.6, 2.4] }]);
local holding(thing, arms) = [arms[0] { parts+: [thing] }, arms[1]];
local model(parts) = { children: parts };

local sword = s.group([
  s.prism([0, 0.68, 0], [0.26, 1.05, 0.09], s.symmetric([[0, 0.5], [0.5, 0.32], [0.5, -0.5], [0, -0.5]]), '#e8b877') { round: 0.5 },
  s.roundBox([0, 0.18, 0], [0.5, 0.1, 0.13], 0.03, '#8a5a33'),
], [0.84, 0.92, 0.24], [25, 0, -25]);

local dummy(color) =
  local at = [0, 1.72, 0], size = [1.4, 1.1, 1.1], thread = '#6b4229', straw = '#ffdc6a';
  local button(x, width, tone) = [spot(x, 0.05, width, width, tone, 1), stroke([[x - 0.05, 0], [x + 0.05, 0.1]], 0.025, white, 3), stroke([[x - 0.05, 0.1], [x + 0.05, 0]], 0.025, white, 3)];
  body(2.6, [
    s.cylinder([0, 0.07, 0], [1.1, 0.14, 1.1], '#8a5a33'),
    s.cylinder([0, 0.3, 0], [0.22, 0.5, 0.22], '#a96a3a'),
    s.sphere([0, 0.85, 0], [1.05, 0.95, 0.85], color),
    rig.canvas([0, 0.85, 0], [1.05, 0.95, 0.85], [spot(0, -0.03, 0.58, 0.58, '#e2403f'), spot(0, -0.03, 0.4, 0.4, white, 2), spot(0, -0.03, 0.2, 0.2, '#e2403f', 4)]),
    s.cone([0, 0.42, 0.3], [0.2, 0.36, 0.14], straw) { rot: [150, 0, 0], around: 8 },
    s.torus([0, 1.22, 0], 0.8, 0.15, '#4f8fe0'),
  ], holding(sword, rig.pair('Arm', [0.4, 1.05, 0], [s.tube([[0.4, 1.05, 0, 0.14], [0.8, 0.92, 0.2, 0.17]], color)])) + [
    head([0, 1.2, 0], [
      s.sphere(at, size, color),
      rig.canvas(at, size, button(0.3, 0.36, '#3358c4') + button(-0.3, 0.26, ink) + [
        rig.patch(0, -0.1, 0.14, 0.11, rig.wedge, '#e8517a'),
        stitches(0, -0.27, 0.56, thread),
        rig.patch(-0.3, 0.34, 0.26, 0.2, square, '#7fbf5f', 1, 20),
        stroke([[0.12, 0.26], [0.46, 0.34]], 0.05, thread, 2),
      ]),
      rig.canvas(at, size, [rig.patch(0.2, 0.1, 0.36, 0.3, square, '#e8806a', 1, -15), stitches(-0.2, 0, 0.6, thread, 80)], 'back'),
      s.cone([0.8, 1.6, 0.15], [0.07, 0.45, 0.07], straw) { rot: [0, 0, -80], mirror: true },
      s.cone([0.78, 1.5, 0.15], [0.07, 0.45, 0.07], straw) { rot: [0, 0, -108], mirror: true },
    ], rig.pair('Ear', [0.42, 2.1, 0], [s.cone([0.5, 2.32, 0], [0.56, 0.6, 0.3], '#a8763f') { rot: [0, 0, -24], top: 0.12 }])
       + [rig.bone('Crest', [0, 2.2, 0], [s.group([s.cone([0, 0.16, 0.07], [0.1, 0.36, 0.1], straw) { rot: [25, 0, 0], around: 4 }], [0, 2.24, 0])])]),
    rig.bone('Tail', [0, 0.6, -0.35], [s.tube([[0, 0.6, -0.35, 0.07], [0.1, 0.6, -0.75, 0.07], [0.25, 1, -0.9, 0.07]], thread), s.cone([0.27, 1.1, -0.9], [0.26, 0.3, 0.26], straw) { rot: [180, 0, 0] }]),
  ]);

local bearHead(at, color, angry) =
  local size = [1.3, 1.08, 1.1];
  head([0, at[1] - 0.45, 0], [s.group([
    s.sphere([0, 0, 0], size, color),
    s.sphere([0, -0.17, 0.44], [0.54, 0.4, 0.36], '#f6dfbd'),
    s.sphere([0, -0.07, 0.61], [0.2, 0.13, 0.12], ink),
    c.face([0, 0, 0], size, 0.14, 0.95, if angry then c.glare(pupil='#e2203f') else c.beads() + c.scowl),
    rig.canvas([0, 0, 0], size, [stitches(0, 0, 0.7, '#5e3a1e', 90)], 'top'),
  ], at, [-10, 0, 0])], rig.pair('Ear', [0.4, at[1] + 0.35, 0], [
    s.sphere([0.5, at[1] + 0.46, -0.08], [0.46, 0.46, 0.26], color),
    s.sphere([0.5, at[1] + 0.46, 0.02], [0.26, 0.26, 0.12], '#f6dfbd') + plain,
  ]) + [rig.bone('Jaw', [0, at[1] - 0.2, 0.2], [s.sphere([0, at[1] - 0.24, 0.54], [0.26, if angry then 0.2 else 0.08, 0.22], '#7a2038')])]);

local bearInBox(color) = body(2.3, [
  s.box([0, 0.58, 0], [1.65, 1.16, 1.45], card),
  s.quad([0, 1.165, 0], [1.55, 1, 1.35], '#5e3a1e'),
  s.box([0, 0.58, 0], [0.3, 1.15, 1.47], '#f2dca8') + plain,
  s.box([0, 1.06, 0.95], [1.65, 0.04, 0.5], '#e8b877') { rot: [25, 0, 0] },
  s.box([0, 1.36, -0.87], [1.65, 0.04, 0.5], '#e8b877') { rot: [55, 0, 0] },
  s.box([1.04, 1.28, 0], [0.5, 0.04, 1.45], '#e8b877') { rot: [0, 0, 28], mirror: true },
  s.prism([0.52, 0.42, 0.73], [0.32, 0.44, 0.02], s.symmetric([[0, 0.5], [0.5, 0], [0.2, 0], [0.2, -0.5], [0, -0.5]]), '#d6362b') + both + plain,
], [bearHead([0, 1.55, 0], color, false)] + rig.pair('Arm', [0.45, 1, 0.2], [s.sphere([0.52, 1.22, 0.66], [0.4, 0.32, 0.44], color)]));

local bearOut(color) = body(2.6, [
  s.sphere([0, 0.85, 0], [1.3, 1.25, 1.1], color),
  rig.canvas([0, 0.85, 0], [1.3, 1.25, 1.1], [spot(0, -0.05, 0.78, 0.8, '#f6dfbd'), stitches(0, -0.05, 0.5, '#a8683a', 70)]),
  s.box([0, 0.36, 0], [1.3, 0.3, 1.12], card) { rot: [0, 0, 6] },
  s.sphere([0.17, 1.33, 0.45], [0.34, 0.26, 0.16], '#e2403f') + both,
  s.sphere([0, 0.65, -0.6], 0.34, '#f6dfbd'),
], [bearHead([0, 1.85, 0.02], color, true)] + c.feet(0.4, 0.5, color) + rig.pair('Arm', [0.5, 1.2, 0], [
  s.tube([[0.5, 1.18, 0, 0.2], [0.92, 0.85, 0.25, 0.26]], color),
  s.cone([0.92, 0.8, 0.55], [0.09, 0.2, 0.09], white) + forward,
  s.cone([1.05, 0.8, 0.5], [0.09, 0.2, 0.09], white) + forward,
]));

local boxBear(color) = {
  components: { BossPhaseSelector: { phaseObjList: ['InBox', 'Out'], mainAniList: ['InBox/Model', 'Out/Model'] } },
  children: [{ name: 'InBox', children: [bearInBox(color)] }, { name: 'Out', active: false, children: [bearOut(color)] }],
};

local pot(sauce, bright, metal, rim, eyes) = body(2.5,
                                                  [
                                                    s.lathe([0, 0.15, 0], [[0, 0], [0.65, 0.03], [0.9, 0.4], [0.84, 0.95]], metal) + smooth,
                                                    s.torus([0, 1.1, 0], 1.9, 0.18, rim),
                                                    s.torus([1, 0.85, 0], 0.55, 0.1, rim) + both,
                                                    s.cylinder([0, 1.14, 0], [1.66, 0.12, 1.66], sauce),
                                                  ] + [s.group([s.tube([[0, 1.2, 0.78, 0.12], [0, 1.12, 0.94, 0.11], [0, drip[1], 0.92, 0.09]], sauce)], rot=[0, drip[0], 0]) for drip in [[-35, 0.62], [-15, 0.88], [30, 0.75], [140, 0.7], [215, 0.8]]],
                                                  c.feet(0.45, 0.36, rim) + rig.pair('Arm', [0.5, 1.3, 0], [s.tube([[0.5, 1.25, 0.1, 0.18], [0.92, 1.42, 0.2, 0.14], [1.1, 1.72, 0.28, 0.2]], sauce) { fade: bright }]) + [
                                                    head([0, 1.1, 0], [
                                                      s.sphere([0, 1.5, 0], [1.45, 1.35, 1.35], sauce) { fade: bright },
                                                      c.face([0, 1.5, 0], [1.45, 1.35, 1.35], 0.2, 1, eyes + c.grin),
                                                    ], [rig.bone('Crest', [0, 2.05, -0.5], [s.group([s.sphere([0, 0, 0], [1.3, 0.34, 1.3], metal), s.torus([0, -0.02, 0], 1.38, 0.1, rim), s.sphere([0, 0.26, 0], 0.26, rim)], [0.05, 2.16, -0.2], [-22, 0, -8])])]),
                                                  ]);

local dinosaur(color, belly, spines, eyes) =
  local spine(at, size, pitch) = s.cone(at, [size * 0.45, size, size], spines.color) { rot: [pitch, 0, 0], facets: 4, glow: spines.glow };
  local rope(y, width) = s.torus([0, y, -0.05], width, 0.13, belly);
  body(2.6, [
    s.sphere([0, 0.95, -0.05], [1.25, 1.45, 1.25], color),
    rope(0.55, 1.2),
    rope(0.68, 1.32),
    rope(0.81, 1.38),
    rope(0.94, 1.4),
    spine([0, 1.55, -0.55], 0.5, -50),
    spine([0, 1.18, -0.78], 0.48, -70),
  ], rig.pair('Leg', [0.42, 0.6, 0], [s.sphere([0.5, 0.42, 0], [0.5, 0.66, 0.62], color), s.roundBox([0.52, 0.11, 0.16], [0.44, 0.22, 0.62], 0.09, color)]
                                     + [s.cone([x, 0.09, 0.52], [0.12, 0.18, 0.12], white) + forward for x in [0.42, 0.62]])
     + rig.pair('Arm', [0.45, 1.25, 0.25], [s.tube([[0.42, 1.25, 0.25, 0.11], [0.58, 1.15, 0.62, 0.1]], color)]) + [
    rig.bone('Tail', [0, 0.6, -0.5], [s.tube([[0, 0.65, -0.45, 0.36], [0.1, 0.42, -1.05, 0.25], [0.35, 0.5, -1.6, 0.07]], color), spine([0.08, 0.8, -1.05], 0.38, -25), spine([0.25, 0.68, -1.42], 0.28, -10)]),
    head([0, 1.5, 0], [
      s.roundBox([0, 2.02, 0.12], [1.1, 0.86, 0.95], 0.3, color),
      s.roundBox([0, 1.88, 0.66], [0.98, 0.46, 0.8], 0.18, color),
      s.sphere([0.2, 2.1, 0.88], [0.11, 0.07, 0.13], ink) + both + plain,
      s.sphere([0, 2.26, 0.36], [1, 0.56, 0.56], color) + plain,
      c.face([0, 2.26, 0.36], [1, 0.56, 0.56], 0.02, 0.85, eyes),
      spine([0, 2.58, -0.02], 0.42, -12),
      spine([0, 2.3, -0.44], 0.46, -60),
    ] + [s.cone([t[0], 1.6, t[1]], [0.15, 0.2, 0.15], white) { rot: [180, 0, 0], mirror: true } for t in [[0.13, 0.96], [0.35, 0.9], [0.4, 0.66]]], [
      rig.bone('Jaw', [0, 1.6, 0.1], [s.roundBox([0, 1.48, 0.52], [0.86, 0.22, 0.9], 0.1, belly), s.sphere([0, 1.58, 0.5], [0.6, 0.1, 0.7], '#d6455f') + plain]),
    ]),
  ]);

local penguin(color, hat, band, eyes, isEmperor) =
  local at = [0, 1, 0], size = [1.55, 1.85, 1.4];
  local flippers = rig.pair('Arm', [0.62, 1.25, 0], [s.sphere([0.88, 1, 0.12], [0.26, 0.85, 0.42], color) { rot: [-20, 0, 42] }]);
  local wand = s.group([s.cylinder([0, 0.1, 0], [0.08, 0.6, 0.08], ink), s.gem([0, 0.72, 0], [0.3, 0.95, 0.3], '#7fe0ff') { fade: white }], [1.12, 0.85, 0.28], [18, 0, -18]);
  body(2.7,
       [
         s.sphere(at, size, color),
         rig.canvas(at, size, [spot(0, -0.25, 1.1, 1.1, white), spot(0.22, 0.4, 0.56, 0.6, white) + both] + [spot(0, y, 0.09, 0.09, band, 2) for y in [-0.3, -0.5]]),
         c.face(at, size, 0.43, 0.92, [s.group(eyes, [0, 0, 0.012])]),
         s.sphere([0, 1.25, 0.72], [0.44, 0.17, 0.46], '#ffa424'),
         s.cone([0.15, 0.95, 0.72], [0.26, 0.3, 0.12], band) { rot: [0, 0, 90], mirror: true },
         s.cone([0, 0.3, -0.72], [0.5, 0.5, 0.2], color) { rot: [-100, 0, 0] },
       ] + [s.lathe([0, 0, -0.05], [[0, 0.12], [0.98, 0.12], [0.86, 0.9], [0.62, 1.5], [0, 1.5]], band) { arc: 170, rot: [0, 180, 0] } for _ in [0] if isEmperor],
       c.feet(0.36, 0.44, '#ffa424') + holding(wand, flippers) + [
         rig.bone('Jaw', [0, 1.2, 0.5], [s.sphere([0, 1.17, 0.68], [0.34, 0.12, 0.38], '#e07f14')]),
         rig.bone('Crest', [0, 1.8, -0.2], [s.group([
           s.cylinder([0, 0, 0], [1.15, 0.07, 1.15], hat),
           s.cylinder([0, 0.38, 0], [0.68, 0.72, 0.68], hat) { top: 1.2 },
           s.cylinder([0, 0.14, 0], [0.74, 0.2, 0.74], band),
           if isEmperor then crown([0, 0.72, 0], 0.7) else s.star([0, 0.42, 0.39], 0.3, '#7fe0ff'),
         ], [0.03, 1.86, -0.1], [-12, 0, -7])]),
       ]);

local duck(color) =
  local at = [0, 1.95, 0.22], size = [1.15, 1.05, 1.05], orange = '#ff7a24';
  body(2.9,
       [
         s.lathe([0, 0.2, 0], [[0, 0], [0.6, 0.03], [0.85, 0.3], [0.92, 0.7]], '#f4f8ff') { smooth: true, size: [1, 1, 1.2] },
         s.torus([0, 0.9, 0], 2, 0.16, gold) { size: [2, 0.16, 2.38] },
         s.disc([0, 0.88, 0], [1.8, 1, 2.15], '#6fd8f2'),
         s.sphere([0, 1.15, -0.02], [1.3, 0.95, 1.55], color),
         s.cone([0, 1.52, -0.8], [0.5, 0.55, 0.34], color) { rot: [-35, 0, 0] },
       ] + [s.sphere([0.56, 0.14, z], [0.3, 0.34, 0.34], gold) + both for z in [0.62, -0.62]]
       + [s.sphere([b[0], 0.98, b[1]], b[2], white) { fade: '#ffe6f7' } for b in [[0.55, 0.78, 0.42], [0.75, 0.5, 0.3], [-0.3, 0.95, 0.34], [-0.62, 0.7, 0.46], [-0.7, -0.6, 0.4], [0.66, -0.7, 0.36], [0.2, 1, 0.24]]],
       rig.pair('Arm', [0.5, 1.35, 0.15], [s.sphere([0.72, 1.28, -0.02], [0.26, 0.5, 0.85], '#ffbe1f') { rot: [18, 0, 25] }]) + [
         head([0, 1.5, 0.2], [
           s.sphere(at, size, color),
           c.face(at, size, 0.12, 0.85, c.glare(pupil='#c2183a')),
           s.sphere([0, 1.85, 0.8], [0.66, 0.2, 0.56], orange),
           s.tube([[0.38, 2.25, 0.18, 0.12], [0.66, 2.4, 0.18, 0.1], [0.7, 2.75, 0.18, 0.02]], '#c2183a') + both,
           s.torus([0, 1.52, 0.2], 1, 0.2, '#7b4fd6'),
         ], [
           rig.bone('Jaw', [0, 1.78, 0.5], [s.sphere([0, 1.73, 0.74], [0.54, 0.15, 0.48], '#e05a14')]),
           rig.bone('Crest', [0, 2.4, 0.1], [crown([0, 2.4, 0.16], 0.58)]),
         ]),
       ]);

local shadowOf(boss, colors) =
  local look = roster.byId[boss.base].look { fur: boss.color } + colors;
  model([cat.body(boss.id, look, costumes[boss.base](look) { mood: 'haunted', lines: look.eyes, innerEar: look.cloth, blush: look.marks }, scale), smoke([look.fur, look.cloth])]);

local bosses = {
  tutorialCat(boss): model([dummy(boss.color)]),
  boxBear(boss): boxBear(boss.color),
  slimePot(boss): model([pot(boss.color, '#ff9a3d', '#c9763a', '#f2b968', c.glare())]),
  slimePot_rank(boss): model([pot('#5fb81f', '#d6ff5a', '#4a4a5e', '#8088a0', c.slits(ink)), smoke([boss.color, '#e6ff7a'])]),
  dinoScratcher(boss): model([dinosaur(boss.color, '#ecd29a', { color: card, glow: false }, c.glare())]),
  equipBoss_dark_dinoScratcher(boss): model([dinosaur(boss.color, '#33245e', { color: '#ff6ae0', glow: true }, c.slits('#fff08a')), smoke([boss.color, '#33245e'])]),
  magicPenguin(boss): model([penguin(boss.color, '#2a2438', '#e2403f', c.glare('#e0f4ff'), false)]),
  magicPenguin_rank(boss): model([penguin(boss.color, '#f4f0e6', gold, c.glare('#fff3b0', '#7a1050'), true)]),
  bossBeleth(boss): model([duck(boss.color)]),
  equipBoss_dark_tepes(boss): shadowOf(boss, { marks: '#9a62e0', eyes: '#ffee55', cloth: '#3a1470', trim: '#ff6ae0' }),
  equipBoss_dark_cecilia(boss): shadowOf(boss, { marks: '#5fe0cf', eyes: '#f4ff8a', cloth: '#123f52', trim: '#4af0c8' }),
};

{ ['CH/enemy/%s.json' % boss.id]: bosses[boss.id](boss) for boss in roster.bosses } + { 'Animation/Boss.json': clips.boss }
