// The body that all cats share. `cat.body(id, look, costume)` takes a look from the roster and a costume, which
// overrides any of `plainCostume`.
local clips = import 'clips.libsonnet';
local rig = import 'rig.libsonnet';
local s = import 'shapes.libsonnet';

local spot = rig.spot, stroke = rig.stroke, ink = rig.ink;
local both = { mirror: true };
local pink = '#ff9fb0';

local headAt = [0, 1.48, 0.02], headSize = [1.52, 1.2, 1.26];
local chestAt = [0, 0.62, 0], chestSize = [0.88, 0.9, 0.76];
local handAt = [0.6, 0.68, 0.24];
local onHead(marks, side='front') = rig.canvas([0, 0, 0], headSize, marks, side);
// Raised a little, so that the face shows from above.
local inHead(parts) = [s.group(parts, headAt, [-9, 0, 0])];

local stripe(x, y, length, color, turn=0) = spot(x, y, 0.1, length, color, turn=turn);
local muzzle(color) = spot(0, -0.25, 0.56, 0.36, color);

// What each pattern paints on the head, and which colours it gives to ears, paws and the tip of the tail.
local coats(look) = {
  local marks = look.marks,
  local plain = { head: [], ears: [look.fur, look.fur], paws: look.fur, tail: look.fur, tip: marks },
  plain: plain,
  tabby: plain { paws: '#fff6ea', head: [
    onHead([muzzle('#fff6ea'), stripe(0, 0.36, 0.34, marks), stripe(0.18, 0.38, 0.24, marks, -8) + both]),
    onHead([stripe(-0.12, y, 0.42, marks, 90) for y in [0.08, -0.1]], 'sides'),
    onHead([stripe(0, y, 0.9, marks, 90) for y in [0.3, 0.05, -0.2]], 'back'),
  ] },
  points: plain { head: [onHead([spot(0, -0.17, 0.95, 0.72, '#b8937a') { fade: look.fur }])], ears: [marks, marks], paws: marks, tail: marks },
  tuxedo: plain { paws: marks, head: [onHead([spot(0, -0.3, 0.86, 0.44, marks), rig.patch(0, -0.02, 0.26, -0.36, rig.wedge, marks, 0.5)])] },
  calico: plain { ears: [marks, '#4a4050'], tail: marks, tip: '#4a4050', head: [
    onHead([spot(0.35, 0.13, 0.56, 0.58, marks, 0.5), spot(-0.38, 0.32, 0.4, 0.26, '#4a4050', turn=35)]),
    onHead([spot(-0.25, 0.1, 0.7, 0.6, marks), spot(0.35, -0.1, 0.4, 0.4, '#4a4050')], 'back'),
  ] },
  patch: plain { ears: [look.fur, marks], head: [onHead([spot(-0.33, 0.33, 0.52, 0.28, marks, turn=28)]), onHead([spot(0.25, 0.12, 0.6, 0.52, marks)], 'back')] },
  spots: plain { head: [
    onHead([muzzle('#f6dfbd')] + [spot(p[0], p[1], 0.11, 0.1, marks) + both for p in [[0.1, 0.46], [0.3, 0.44], [0.62, 0.02]]]),
    onHead([spot(p[0], p[1], 0.17, 0.15, marks) + both for p in [[0.15, 0], [0.45, -0.1], [0.22, -0.3]]], 'back'),
    onHead([spot(p[0], p[1], 0.16, 0.15, marks) + both for p in [[0.12, 0], [0.2, 0.28]]], 'top'),
  ] },
  tufts: plain { paws: '#fff1d8', tuft: true, head: [onHead([muzzle('#fff1d8'), stripe(0.62, -0.02, 0.2, marks, 70) + both])] },
  mane: plain { head: [
    onHead([muzzle('#fff3d0')]),
    s.group([s.sphere([0, 0, 0.74], [0.56, 0.62, 0.56], marks) { around: 11 }], [0, 0, -0.1], [90, 0, 0], [1.06, 1, 0.86]),
    s.sphere([0, 0, -0.3], [1.45, 1.25, 0.95], marks),
  ] },
}[look.pattern];

local openEyes(look, costume) =
  local eye(side) = [
    spot(0.32 * side, -0.01, 0.32, 0.38, ink, 2),
    spot(0.32 * side, -0.03, 0.26, 0.3, look.eyes, 3),
    spot(0.315 * side, 0.025, costume.pupil, 0.26, ink, 4),
    spot(0.32 * side + 0.055, 0.075, 0.115, 0.125, '#ffffff', 5),
    spot(0.32 * side - 0.06, -0.09, 0.055, 0.055, '#ffffff', 5),
  ];
  local lid(slant, y) = [spot(0.32, y, 0.42, 0.4 - y, look.fur, 6, 180 + slant, 180) + both, stroke([[0.16, y - slant / 360], [0.32, y], [0.49, y + slant / 360]], 0.045, ink, 6) + both];
  if costume.mood == 'haunted' then [spot(0.32, 0.06, 0.42, 0.46, look.eyes, 2, 18, 180) { glow: true, mirror: true }]
  else [s.group(eye(1) + eye(-1)) { glow: true }] + {
    bright: [],
    lashes: [stroke([[0.42, 0.11], [0.53, 0.17]], 0.04, ink, 2) + both],
    bold: [stroke([[0.17, 0.2], [0.42, 0.29]], 0.06, costume.brows, 6) + both],
    sly: lid(14, 0.1),
    sleepy: lid(-6, 0.07),
  }[costume.mood];

local face(costume) = onHead([
  spot(0.52, -0.23, 0.22, 0.13, costume.blush, 1) + both,
  spot(0, -0.14, 0.12, 0.08, '#f2708c', 3),
  stroke([[0, -0.18], [0.05, -0.255], [0.12, -0.255], [0.155, -0.21]], 0.028, costume.mouth, 3) + both,
] + if costume.grin then [spot(0, -0.245, 0.17, 0.28, '#b8344f', 1, arc=180), spot(0, -0.335, 0.11, 0.08, pink, 2)] else []);

local cheeks(look, costume) = [
  s.tube([[0.62, -0.17 + y, 0.33, 0.014], [0.98, -0.15 + 2.2 * y, 0.36, 0.008]], costume.whiskers) { outline: false, mirror: true }
  for y in [0.04, -0.04]
  if costume.whiskers != null
] + [s.cone([0.73, -0.17 - y, 0.04], [0.26, 0.3, 0.3], look.fur) { rot: [0, 0, -98 - y * 170], mirror: true } for y in [0, 0.15] if costume.fluffy];

local ear(side, color, coat, costume) =
  local cone(at, size, tone) = s.lathe(at, [[0.29, -0.18], [0.27, 0.1], [0.16, 0.36], [0.05, 0.51], [0, 0.53]], tone) { size: size, smooth: true };
  rig.bone(if side > 0 then 'EarR' else 'EarL', [0.44 * side, 1.9, 0], if costume.ears == null then [] else inHead([s.group(
    [cone([0, 0, 0], [1, 1, 0.55], color), cone([0, 0.02, 0.085], [0.64, 0.76, 0.3], costume.innerEar) { outline: false }]
    + [s.cone([0, 0.62, 0], [0.09, 0.28, 0.09], coat.tip) for _ in [0] if 'tuft' in coat],
    [costume.ears[0] * side, costume.ears[1], costume.ears[2]],
    [0, 0, -25 * side],
  )]));

local plainCostume(look) = {
  // Parts around the middle of the head, around the feet, and around the grip in each hand.
  hat: [],
  clothes: [],
  cape: [],
  right: [],
  left: [],
  shirt: look.cloth,
  sleeves: self.shirt,
  // Null hides them.
  ears: [0.45, 0.43, 0],
  innerEar: pink,
  blush: pink,
  fluffy: true,
  girth: 1,
  // bright, lashes, bold, sly, sleepy or haunted.
  mood: 'bright',
  pupil: 0.2,
  grin: false,
  brows: ink,
  // The colours of shut eyes, mouth and whiskers; a hood leaves no room for the last.
  lines: ink,
  mouth: ink,
  whiskers: '#6b5560',
  // Moves, by their names in clips.libsonnet.
  attack: 'swing',
  ultimate: 'invoke',
};

local arm(id, side, coat, costume) =
  local name = if side > 0 then 'R' else 'L', at(p) = [p[0] * side, p[1], p[2]];
  local held = if side > 0 then costume.right else costume.left;
  rig.bone('Arm' + name, at([0.3, 0.88, 0.04]), [
    s.tube([at([0.3, 0.86, 0.04]) + [0.14], at([0.5, 0.74, 0.17]) + [0.135]], costume.sleeves),
    s.sphere(at(handAt), 0.29, coat.paws),
  ], [rig.bone('Bip001 %s Hand' % name, at(handAt), [], [
    rig.bone(if side > 0 then 'Weapon_00' else 'Weapon_01', at(handAt), [], [rig.bone(id + '_weapon_' + name, at(handAt), if held == [] then [] else [s.group(held, at(handAt))])]),
  ])]);

local head(look, coat, costume) =
  local eyes(name, marks) = rig.bone('Eyes' + name, headAt, inHead([onHead(marks)]), more={ active: name == 'Open' });
  rig.bone('Bip001 Head', [0, 1.05, 0], inHead([s.sphere([0, 0, 0], headSize, look.fur), face(costume)] + coat.head + cheeks(look, costume) + costume.hat), [
    ear(side, coat.ears[(1 - side) / 2], coat, costume)
    for side in [1, -1]
  ] + [
    eyes('Open', openEyes(look, costume)),
    eyes('Happy', [stroke([[0.18, -0.06], [0.26, 0.04], [0.38, 0.04], [0.46, -0.06]], 0.06, costume.lines, 2) + both]),
    eyes('Shut', [stroke([[0.45, y], [0.2, -0.02]], 0.06, costume.lines, 2) + both for y in [0.1, -0.11]]),
  ]);

{
  // For costumes: paint on the head or the chest.
  onHead: onHead,
  onChest(marks, side='front'): rig.canvas(chestAt, chestSize, marks, side),

  body(id, look, changes, scale=1):
    local costume = plainCostume(look) + changes, coat = coats(look);
    local widened(parts) = [s.group(parts, size=[costume.girth, 1, costume.girth])];
    rig.body([rig.bone('Bip001 Pelvis', [0, 0.4, 0], [], rig.pair('Leg', [0.2, 0.4, 0], [
      s.capsule([0.2, 0.24, 0], [0.28, 0.42, 0.28], look.fur),
      s.sphere([0.21, 0.1, 0.07], [0.32, 0.22, 0.42], coat.paws),
    ]) + [
      rig.bone('Tail', [0, 0.4, -0.3], [
        s.tube([[0, 0.38, -0.28, 0.08], [0.08, 0.36, -0.62, 0.095], [0.22, 0.6, -0.86, 0.115], [0.3, 0.9, -0.86, 0.125]], coat.tail),
        s.tube([[0.3, 0.92, -0.86, 0.13], [0.38, 1.08, -0.92, 0.115]], coat.tip),
      ]),
      rig.bone('Bip001 Spine', [0, 0.5, 0], widened([s.sphere(chestAt, chestSize, costume.shirt)] + costume.clothes), [
        arm(id, 1, coat, costume),
        arm(id, -1, coat, costume),
        rig.bone('Cape', [0, 1, -0.15], costume.cape),
        rig.bone('Bip001 Neck', [0, 1, 0], [], [head(look, coat, costume)]),
      ]),
    ])], clips.cat(costume.attack, costume.ultimate, scale > 1), 2.45, 0.6, scale),
}
