// Turns a tree of bones into the template of a unit. Pivots and parts are all given in the model's own
// space, with its feet at the origin and its face towards +z.
local s = import 'shapes.libsonnet';

local minus(a, b) = [std.floor((a[i] - b[i]) * 1000 + 0.5) / 1000 for i in [0, 1, 2]];
local flip(p) = [-p[0], p[1], p[2]];

local objectOf(bone, origin) = {
  name: bone.name,
  position: minus(bone.pivot, origin),
  children: [objectOf(child, bone.pivot) for child in bone.children],
} + bone.more;

local partsOf(bone) =
  (if bone.parts == [] then [] else [{ bone: bone.name, at: minus([0, 0, 0], bone.pivot), parts: bone.parts }])
  + std.flatMap(partsOf, bone.children);

{
  // `more` holds further properties of its object. One without parts is only a marker.
  bone(name, pivot, parts=[], children=[], more={}): { name: name, pivot: pivot, parts: parts, children: children, more: more },
  // The bones <name>R and <name>L, from the right one.
  pair(name, pivot, parts): [$.bone(name + 'R', pivot, parts), $.bone(name + 'L', flip(pivot), [s.group(parts, size=[-1, 1, 1])])],

  // The animated object. `height` and `radius` are those of the bones, which `scale` then enlarges.
  body(bones, animations, height, radius, scale=1): {
    local root = $.bone('Root', [0, 0, 0], [], bones),
    name: 'Model',
    scale: scale,
    components: {
      MeshRenderer: s.renderer(partsOf(root), 'Material/Unit', radius),
      Animator: { animations: animations },
      Collider: { shape: 'capsule', center: [0, height / 2, 0], radius: radius, height: height },
    },
    children: [
      objectOf(root, [0, 0, 0]),
      { name: 'HitPoint', position: [0, height * 0.45, 0] },
      { name: 'Projectile', position: [0, std.min(height * 0.45, 1), radius + 0.3] },
      { name: 'BattleObjectPos', position: [0, 0, radius + 0.3] },
      { name: 'UITop', position: [0, height + 0.25 / scale, 0] },
    ],
  },

  // Painting. A `canvas` is one side of an ellipsoid; on it x and y are as seen from that side, and marks of
  // a higher `layer` cover the others.
  canvas(at, size, marks, side='front'): { at: at, parts: marks } + {
    front: { wrap: size },
    back: { wrap: size, rot: [0, 180, 0] },
    top: { wrap: [size[0], size[2], size[1]], rot: [-90, 0, 0] },
    sides: { wrap: [size[2], size[1], size[0]], rot: [0, 90, 0], mirror: true },
  }[side],
  local lift(layer) = 0.012 + 0.006 * layer,
  // An oval. With an `arc` of 180 it is the lower half of one.
  spot(x, y, width, height, color, layer=0, turn=0, arc=360):
    local disc = s.disc([0, 0, 0], [width, 0.01, height], color) { rot: [90, 0, 0], [if arc < 360 then 'arc']: arc };
    if turn == 0 then disc { at: [x, y, lift(layer)] } else s.group([disc], [x, y, lift(layer)], [0, 0, turn]),
  patch(x, y, width, height, outline, color, layer=0, turn=0):
    s.prism([x, y, lift(layer)], [width, height, 0.004], outline, color) { round: 1, rot: [0, 0, turn] },
  // Through [x, y] points.
  stroke(points, width, color, layer=0): s.tube([[p[0], p[1], lift(layer), width / 2] for p in points], color),
  wedge: [[0, -0.6], [0.5, 0.4], [-0.5, 0.4]],
  ink: '#33202b',

  crown(at, size): s.group([
    s.cylinder([0, 0.16, 0], [0.85, 0.36, 0.85], '#ffb62e') { top: 1.15 },
    s.cone([0, 0.52, 0.36], [0.36, 0.42, 0.22], '#ffb62e') { around: 5 },
    s.gem([0, 0.18, 0.47], 0.26, '#ff4d6a'),
  ], at, [-6, 0, -8], size),
}
