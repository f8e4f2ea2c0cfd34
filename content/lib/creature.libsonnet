// The kit that monsters and bosses are built from: a trunk, limbs that the shared clips know by name, and faces.
local rig = import 'rig.libsonnet';
local s = import 'shapes.libsonnet';

local spot = rig.spot, stroke = rig.stroke, patch = rig.patch, ink = rig.ink;
local both = { mirror: true };
local brow(x, y, length) = spot(x, y, length, 0.11, ink, 6, 22);

{
  // Limbs may be Leg, Arm, Ear and Wing pairs, a Tail, a Jaw, a Crest and a Spinner.
  body(height, radius, trunk, limbs=[], scale=1):
    local hasHead = std.member([limb.name for limb in limbs], 'Bip001 Head');
    local head = if hasHead then [] else [rig.bone('Bip001 Head', [0, height * 0.75, 0])];
    rig.body([rig.bone('Bip001 Pelvis', [0, height * 0.4, 0], trunk, limbs + head)], if scale > 1 then 'Animation/Boss' else 'Animation/Monster', height, radius, scale),

  feet(x, size, color): rig.pair('Leg', [x, size * 1.2, 0], [s.sphere([x, size * 0.3, size * 0.3], [size, size * 0.65, size * 1.3], color)]),
  arms(x, y, size, color): rig.pair('Arm', [x - size, y + size / 2, 0], [s.sphere([x, y, size * 0.6], size, color)]),

  // Faces are about one unit wide around [0, 0]; `face` scales one and paints it `y` above the middle of an ellipsoid.
  face(at, size, y, width, marks): rig.canvas(at, size, [s.group(marks, [0, y, 0], size=[width, width, 1.5])]),
  glare(white='#ffffff', pupil=ink): [
    s.group([spot(0.24, 0.04, 0.38, 0.42, white, 1), spot(0.21, 0.01, 0.23, 0.27, pupil, 3), spot(0.25, 0.06, 0.08, 0.08, '#ffffff', 5)]) { mirror: true, glow: true },
    brow(0.26, 0.25, 0.34) + both,
  ],
  beads(color=ink): [s.group([spot(0.24, 0.03, 0.26, 0.34, color, 1), spot(0.27, 0.09, 0.1, 0.11, '#ffffff', 3)]) { mirror: true, glow: true }],
  scowl: [brow(0.25, 0.27, 0.26) + both],
  slits(color): [spot(0.24, 0.12, 0.4, 0.44, color, 1, 20, 180) { mirror: true, glow: true }],
  frown: [stroke([[-0.14, -0.32], [0, -0.24], [0.14, -0.32]], 0.055, ink, 1)],
  grin: [spot(0, -0.21, 0.66, 0.5, '#5a1830', 1, arc=180), patch(0.15, -0.265, 0.15, 0.16, rig.wedge, '#ffffff', 3) + both],
  pout: [spot(0, -0.28, 0.16, 0.18, '#5a1830', 1)],
  blush(color): [spot(0.44, -0.2, 0.2, 0.12, color) + both],
}
