// What skills show, as templates. Areas have a radius of 1 and missiles hit within a radius of 1: the node scales them.
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';

{
  local fx = self,
  danger: '#ff3b30',

  track(target, property, keys, blend='smooth'): { target: target, property: property, keys: keys, blend: blend },
  // Plays its clip each time it is shown. The clip moves children only, since the node places and scales the root.
  animated(name, children, length, tracks, loop=false, clip='play'): {
    name: name,
    children: children,
    components: { Animator: { animations: { clips: [{ name: clip, length: length, loop: loop, tracks: tracks }] } } },
  },
  // Turns by `degrees` in each `seconds`.
  spinning(name, parts, degrees, seconds, material=s.materials.toy):
    fx.animated(name, [s.model('body', parts, material)], seconds, [fx.track('body', 'rotation', [[0, 0], [seconds, degrees]], 'linear')], true),
  // Springs up, stays for a while and shrinks away.
  sprouting(name, parts, seconds, material=s.materials.toy):
    fx.animated(name, [s.model('body', parts, material)], seconds, [fx.track('body', 'scale', [[0, 0.1], [0.12, 1.15], [0.22, 1], [seconds - 0.2, 1], [seconds, 0]])]),
  with(systems): { components+: p.effect('', systems).components },
  trail(color, width=1, time=0.18): { components+: { TrailRenderer: p.trail(color, width, time) } },

  // A missile. It gains a golden glow once cards have made its skill much stronger.
  shot(body, color, wake=null): body + fx.trail(color + 'c0') + (if wake == null then {} else fx.with([wake])) + {
    children+: [{ name: 'default' }, p.effect('attackUp', [p.wake('sparkle', ['#ffe15a', '#ffffff'], 16, 1, 0.3)]) { active: false }],
  },
  // The missiles of monsters lie on a red disc, so that they stand out from the squad's.
  hostile(body): body { children+: [s.model('halo', [s.disc([0, -0.2, 0], 2.9, fx.danger + '70'), s.ring([0, -0.19, 0], 3, 0.82, fx.danger)], s.materials.glass)] },

  // A ring that runs out to the edge of an area, with things flying from it.
  blast(name, color, picture, colors, count=14, more=[]): p.effect(name, [
    p.shockwave(color + '70', 2, 0.35, 'dot'),
    p.shockwave(color, 2.1, 0.45),
    p.burst(picture, colors, count, 4.5, 0.28, 0.7),
  ] + more),
  quake(name, color): fx.blast(name, color, 'shard', [color, '#ffffff'], 8, [p.dust(['#fff4e0', '#e6d2b5'], 12, 2.5, 0.35) { radius: 0.45 }]),
  poof(color): p.effect('poof', [p.dust(['#ffffff', color], 5, 3, 0.8, 0.45), p.fountain('star', [color, '#ffe15a'], 3, 6, 0.4, 0.55)]),
  // Things rise around one unit.
  blessing(name, picture, colors): p.effect(name, [
    p.shockwave(colors[0], 2.6, 0.5),
    p.burst(picture, colors, 6, 0, 0.6, 0.9) { shape: 'Circle', radius: [0.5, 0.9], velocity: [0, 3, 0], rotation: 0, spin: 0 },
  ]),

  // A crescent that sweeps through an arc ahead of the caster, and a point that darts forward.
  sweep(name, color, arc=130):
    local blade = s.model('blade', [s.ring([0, 0.3, 0], 2, 0.5, color + '10') { arc: arc * 0.8, fade: color }, s.ring([0, 0.31, 0], 2.04, 0.92, '#ffffff') { arc: arc * 0.8 }], s.materials.glass);
    fx.animated(name, [blade], 0.25, [
      fx.track('blade', 'rotation', [[0, [0, -arc * 0.3, 0]], [0.14, [0, arc * 0.15, 0]], [0.25, [0, arc * 0.2, 0]]]),
      fx.track('blade', 'opacity', [[0, 1], [0.12, 1], [0.25, 0]]),
    ]),
  thrust(name, color):
    local dart(size, tint, y) = s.prism([0, y, 0.5], size, s.symmetric([[0, 0.5], [0.5, 0.2], [0, -0.5]]), tint) { rot: [90, 0, 0] };
    fx.animated(name, [s.model('blade', [dart([0.3, 1, 0.01], color + 'd0', 0.2), dart([0.12, 0.9, 0.01], '#ffffff', 0.22)], s.materials.glass)], 0.25, [
      fx.track('blade', 'scale', [[0, [1, 1, 0.3]], [0.08, 1], [0.25, [0.4, 1, 1]]]),
      fx.track('blade', 'opacity', [[0, 1], [0.12, 1], [0.25, 0]]),
    ]),

  // Things that several units throw.
  yarnBall(color, thread): [s.sphere([0, 0, 0], 1.8, color)]
                           + [s.torus([0, 0, 0], 1.92, 0.16, thread) { rot: rot, outline: false } for rot in [[20, 0, 0], [0, 0, 70], [70, 40, 0], [-40, 0, -35]]],
  bat(color): [
    s.sphere([0, 0, 0], [0.7, 0.7, 0.8], color),
    s.cone([0.2, 0.45, 0.1], [0.25, 0.4, 0.25], color) { mirror: true },
    s.sphere([0.15, 0.15, 0.33], 0.16, '#ffd93b') { mirror: true, glow: true, outline: false },
    s.prism([0.8, 0.1, 0], [1.3, 1, 0.08], [[-0.5, 0.15], [0.1, 0.5], [0.5, -0.25], [0.2, -0.12], [0, -0.38], [-0.2, -0.14], [-0.5, -0.25]], color) { rot: [80, 0, 0], mirror: true },
  ],
  batStorm(name, color, mist, seconds):
    local ring(radius, y, count) = s.group([s.group(fx.bat(color), [radius, y, 0], [0, 180, 15], 0.17)]) { around: count };
    fx.animated(name, [s.model('outer', [ring(0.85, 0.3, 8)]), s.model('inner', [ring(0.5, 0.5, 5)])], seconds, std.flattenArrays([
      [
        fx.track(flock[0], 'rotation', [[0, 0], [seconds, [0, flock[1] * seconds, 0]]], 'linear'),
        fx.track(flock[0], 'scale', [[0, 0.1], [0.2, 1], [seconds - 0.25, 1], [seconds, 0]]),
      ]
      for flock in [['outer', 300], ['inner', 480]]
    ])) + fx.with([p.shockwave(mist + '60', 2, seconds, 'dot') { sizeOverLife: [[0, 0.2], [0.12, 1], [1, 1]] }]),
  drop(color): [s.sphere([0, 0, 0.1], [1.5, 1.5, 1.6], color), s.cone([0, 0, -0.85], [1.15, 1.1, 1.15], color) { rot: [-90, 0, 0] }],
  bubble(color, size=2): p.aura('bubble', [color], 0) { bursts: [{ count: 1 }], looping: false, radius: 0, velocity: 0, size: size, lifetime: 60, sizeOverLife: 1 },
}
