// Models from simple shapes. A shape is a plain object, so anything else is added to it:
//
//   s.model('mushroom', [
//     s.cylinder([0, 0.3, 0], [0.3, 0.6, 0.3], '#fff3d6'),
//     s.dome([0, 0.55, 0], [1, 0.9, 1], '#e8503c') { fade: '#ff8a66' },
//     s.sphere([0, 0.85, 0.3], 0.14, '#ffffff') { around: 5 },
//   ], shadow=0.5)
//
// `at` is the middle of a shape and `size` its whole extent, one number or three. MeshPart.h lists the fields
// (rot, fade, mirror, around, facets, glow, outline, arc, bone...). Round shapes are as smooth as their size on
// screen needs.
local shape(kind) = function(at, size, color=null) { shape: kind, at: at, size: size, [if color != null then 'color']: color };
local radians(degrees) = degrees * 3.14159265 / 180;
local rounded(x) = std.floor(x * 1000 + 0.5) / 1000;

{
  sphere: shape('Sphere'),
  box: shape('Box'),
  cylinder: shape('Cylinder'),
  capsule: shape('Capsule'),
  // These two lie flat, facing up.
  disc: shape('Disc'),
  quad: shape('Quad'),
  roundBox(at, size, radius, color=null): $.box(at, size, color) { round: radius },
  cone(at, size, color=null): $.cylinder(at, size, color) { top: 0 },
  // The upper half of a sphere of that place and size.
  dome(at, size, color=null): $.sphere(at, size, color) { band: [0, 90] },
  torus(at, width, thickness, color=null):
    shape('Torus')(at, [width, thickness, width], color) { hole: rounded(1 - 2 * thickness / width) },
  // A flat ring; `hole` is a fraction of its width.
  ring(at, size, hole, color=null): $.disc(at, size, color) { hole: hole },
  // Points are [radius, y], from the bottom up.
  lathe(at, points, color=null): shape('Lathe')(at, 1, color) { points: points },
  // An upright outline of [x, y] points that can all be seen from [0, 0]; the third size is its depth.
  prism(at, size, points, color=null): shape('Prism')(at, size, color) { points: points },
  // Points are [x, y, z, radius].
  tube(points, color=null): { shape: 'Tube', points: points, smooth: std.length(points) > 2, [if color != null then 'color']: color },
  group(parts, at=null, rot=null, size=null): {
    parts: parts,
    [if at != null then 'at']: at,
    [if rot != null then 'rot']: rot,
    [if size != null then 'size']: size,
  },

  // Outlines for prisms, about one unit across.
  starOutline(tips=5, inner=0.5): [
    local angle = radians(180 * i / tips), reach = if i % 2 == 0 then 0.5 else inner / 2;
    [rounded(std.sin(angle) * reach), rounded(std.cos(angle) * reach)]
    for i in std.range(0, 2 * tips - 1)
  ],
  // An outline from its right half, given from top to bottom with both ends on the axis.
  symmetric(half): half + [[-p[0], p[1]] for p in std.reverse(half[1:std.length(half) - 1])],
  heartOutline: $.symmetric([[0, 0.24], [0.12, 0.42], [0.3, 0.46], [0.46, 0.33], [0.48, 0.1], [0.3, -0.2], [0, -0.48]]),
  leafOutline: $.symmetric([[0, 0.5], [0.32, 0.2], [0.5, -0.12], [0.32, -0.4], [0, -0.5]]),
  star(at, size, color=null): $.prism(at, [size, size, size * 0.35], $.starOutline(), color) { round: 0.8 },
  heart(at, size, color=null): $.prism(at, [size, size, size * 0.4], $.heartOutline, color) { round: 0.8 },
  leaf(at, size, color=null): $.prism(at, size, $.leafOutline, color) { round: 0.8, smooth: true },
  gem(at, size, color=null): $.sphere(at, size, color) { facets: 4 },

  materials: {
    // Shaded, without and with a dark line around it.
    matte: 'Material/Matte',
    toy: 'Material/Toy',
    // These show their colours as they are: solid, see-through by the colours' alpha, or as added light.
    flat: 'Material/Flat',
    glass: 'Material/Glass',
    glow: 'Material/Glow',
    // A marker that "_progress" fills: 'Radial', 'Forward' or 'Clockwise'.
    progress(fill='Radial'): { blend: 'Alpha', lit: false, fill: fill, floats: { _progress: 0 } },
    // Tiles a picture over the world, one in `tile` units. Those in Pattern/ are pale, to shade a mesh's colours:
    // checker, dots, grass, planks, stones, stripes.
    ground(texture, tile=4): { texture: texture, mapping: 'Ground', tiling: 1 / tile },
  },

  // The fields of a MeshRenderer, and an object that has one. `shadow` is the radius of its shadow on the ground.
  renderer(parts, material=$.materials.toy, shadow=0): { mesh: { parts: parts }, material: material, [if shadow > 0 then 'shadow']: shadow },
  model(name, parts, material=$.materials.toy, shadow=0): { name: name, components: { MeshRenderer: $.renderer(parts, material, shadow) } },
}
