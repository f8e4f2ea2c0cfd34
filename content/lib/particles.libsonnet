// Particle effects. Each function gives the fields of a ParticleSystem, so any of them can be overridden
// (ParticleSystem.h lists them), and `effect` makes an object of several:
//
//   p.effect('pop', [p.flash('#fff2b0', 2), p.burst('star', ['#ffd84a'], 8, speed=6) { gravity: 9 }])
//
// Particles fly along +y or out of a shape, and distances scale with the object. Inside a window, use `onCanvas`.
// Pictures: soft, dot, ring, star, sparkle, streak, puff, flame, heart, paw, plus, leaf, snow, drop, note, shard,
// confetti, bubble, slash, bolt, arrow, burst, beam, trail.
{
  // Painted particles keep their colour on bright ground; light adds up and suits the dark. These are for meshes and
  // trails: a particle system takes `picture` or `glow`.
  paint(picture): 'Material/Particle/' + picture,
  light(picture): 'Material/Particle/' + picture + '_light',

  // The pictures that also lie on one sheet, in rows of `sheetColumns` from the top. Systems that show them share the
  // sheet's material, so that a crowd's hits are drawn in one call. The trail, whose sides are solid, is not on it.
  sheet: [
    'arrow',
    'beam',
    'bolt',
    'bubble',
    'burst',
    'confetti',
    'dot',
    'drop',
    'flame',
    'heart',
    'leaf',
    'note',
    'paw',
    'plus',
    'puff',
    'ring',
    'shard',
    'slash',
    'snow',
    'soft',
    'sparkle',
    'star',
    'streak',
  ],
  sheetColumns: 8,
  sheetRows: 4,
  local cell(picture) =
    local at = std.find(picture, $.sheet);
    assert std.length(at) == 1 : 'No picture %s on the particle sheet' % picture;
    local column = at[0] % $.sheetColumns, row = std.floor(at[0] / $.sheetColumns);
    [column / $.sheetColumns, 1 - (row + 1) / $.sheetRows, (column + 1) / $.sheetColumns, 1 - row / $.sheetRows],
  // The fields of a particle system that shows a picture, painted or as light.
  picture(picture): { material: 'Material/Particle/Sheet', uv: cell(picture) },
  glow(picture): { material: 'Material/Particle/Sheet_light', uv: cell(picture) },

  // Curves over a particle's life.
  fadeOut: [[0, 1], [0.6, 1], [1, 0]],
  fadeInOut: [[0, 0], [0.2, 1], [0.7, 1], [1, 0]],
  pop: [[0, 0.3], [0.15, 1], [0.6, 0.8], [1, 0]],
  grow: [[0, 0.15, 0, 2.5], [1, 1, 0, 0]],
  shrink: [[0, 1], [1, 0]],

  local once(picture, colors, count) = $.picture(picture) { colors: colors, bursts: [{ count: count }], duration: 0.1 },
  local vary(value) = [value * 0.65, value * 1.2],

  // Once: thrown out all round, or up to fall back.
  burst(picture, colors, count, speed=5, size=0.35, lifetime=0.5): once(picture, colors, count) {
    shape: 'Dome',
    speed: vary(speed),
    drag: 4,
    size: vary(size),
    lifetime: vary(lifetime),
    rotation: [-40, 40],
    spin: [-180, 180],
    sizeOverLife: $.pop,
  },
  fountain(picture, colors, count, speed=6, size=0.3, lifetime=0.8):
    $.burst(picture, colors, count, speed, size, lifetime) { shape: 'Cone', angle: 35, drag: 0.5, gravity: speed * 2.2 },
  sparks(colors, count, speed=9, size=0.14, lifetime=0.3):
    $.burst('streak', colors, count, speed, size, lifetime) { shape: 'Sphere', facing: 'Motion', stretch: 4, rotation: 0, spin: 0 },
  dust(colors, count, speed=3, size=0.7, lifetime=0.55): $.burst('puff', colors, count, speed, size, lifetime) { shape: 'Circle', velocity: [0, size, 0] },
  // Once: a single picture that swells and fades, facing the camera or lying on the ground.
  flash(color, size, lifetime=0.2, picture='soft'):
    once(picture, [color], 1) { size: size, lifetime: lifetime, sizeOverLife: $.grow, alphaOverLife: $.fadeOut },
  shockwave(color, size, lifetime=0.4, picture='ring'): $.flash(color, size, lifetime, picture) { facing: 'Flat', shape: 'Cone', angle: 0, speed: 0.6, drag: 10 },
  pillar(color, width, height, lifetime=0.6):
    $.flash(color, width, lifetime, 'beam') { facing: 'Upright', stretch: height / width, sizeOverLife: [[0, 0.5], [0.15, 1], [1, 1]] },

  // For as long as the object is active: rising from a circle, or left behind as it moves.
  aura(picture, colors, rate, radius=0.5, size=0.3, rise=1.5, lifetime=0.9): $.picture(picture) {
    colors: colors,
    looping: true,
    rate: rate,
    shape: 'Circle',
    radius: [0, radius],
    velocity: [0, rise, 0],
    size: vary(size),
    lifetime: vary(lifetime),
    sizeOverLife: $.pop,
  },
  wake(picture, colors, rate=30, size=0.3, lifetime=0.35): $.aura(picture, colors, rate, size / 3, size, 0, lifetime) { worldSpace: true, shape: 'Sphere' },
  // The fields of a TrailRenderer.
  trail(color, width=0.3, time=0.2): { material: $.paint('trail'), color: color, endColor: color[0:7] + '00', width: width, time: time },

  effect(name, systems): {
    name: name,
    components: { ['ParticleSystem' + (if i > 0 then '#' + (100 + i) else '')]: systems[i] for i in std.range(0, std.length(systems) - 1) },
  },
  // The same in real time, with one unit covering `scale` canvas units.
  onCanvas(name, systems, scale=100): $.effect(name, [system { unscaledTime: true } for system in systems]) { scale: scale },
}
