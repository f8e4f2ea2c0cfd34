// The lights of the draw scene. The timeline switches each group on at its moment; within a group, the controller has
// chosen between the ordinary look and the special one.
local p = import 'particles.libsonnet';
local set = import 'set.libsonnet';
local s = import 'shapes.libsonnet';

local starlight = ['#ffffff', '#bfe6ff', '#8fc8ff'];
local rainbow = ['#ff7ad9', '#ffd84a', '#7dffd8', '#c58bff', '#ffffff'];
local shining(system, picture) = system + p.glow(picture);
local spinning(seconds) = { components+: { Animator: { animations: { clips: [{
  name: 'spin',
  length: seconds,
  loop: true,
  tracks: [{ property: 'rotation', blend: 'linear', keys: [[0, [0, 0, 0]], [seconds, [0, 0, -360]]] }],
}] } } } };
local trail(color, width, time) = { name: 'trail', components: { TrailRenderer: p.trail(color, width, time) { material: p.light('trail') } } };

local star(name, size, color, glow, more) = { name: name, children: [
  set.halos('glow', [set.halo([0, 0, 0.5], size * 4.5, glow)]),
  s.model('body', [s.star([0, 0, -0.6], size, color)], s.materials.flat) + spinning(1.1),
] + more };

local fallingStars = [
  star('shootingStarDefault', 1.9, '#f2fbff', '#3f80ffb0', [
    trail('#8fd0ff', 1.3, 0.6),
    p.effect('dust', [p.wake('sparkle', starlight, 45, 0.6, 0.8), shining(p.flash('#bfe6ff', 8, 0.5, 'sparkle'), 'sparkle')]),
  ]),
  star('shootingStarSpecial', 2.3, '#ffe25a', '#ff6fe0', [
    trail(rainbow[i], 1.1, 0.9) { position: [0.6 * (i - 1.5), 0.35 * (i - 1.5), 0] }
    for i in std.range(0, 3)
  ] + [p.effect('dust', [
    p.wake('star', rainbow, 70, 0.8, 1.1) { speed: [1, 4], spin: [-200, 200] },
    shining(p.flash('#ffe9a0', 15, 0.7, 'sparkle'), 'sparkle'),
    shining(p.flash('#ff8be6', 18, 0.8, 'ring'), 'ring'),
  ])]),
  { name: 'shootingStar10Group', children: [
    local angle = i * 6.283 / 9, reach = 2.4 + 0.7 * (i % 3);
    star('companion', 0.6, '#ffe25a', '#ff9f3f70', [trail('#ffb85f', 0.3, 0.3)]) { position: [reach * std.sin(angle), reach * std.cos(angle), 0] }
    for i in std.range(0, 8)
  ] },
];

// Behind the cat, which would be lost in the light.
local beam(width, color) = s.box([0, 14, 1.5 + width / 20], [width, 28, 0.01], color);
local rising(picture, colors, rate, radius, size, rise) = p.aura(picture, colors, rate, radius, size, rise, 1.3) { orbit: 220 };
local pillar(name, beams, glow, systems) = { name: name, children: [
  { name: 'beams', children: [s.model('beam', beams, s.materials.glass) { components+: { MeshRenderer+: { order: -1 } } }, set.halos('glow', [set.halo([0, 3, 3.8], [12, 1, 26], glow)])] },
  p.effect('sparks', systems),
] };
local rings(color, size, rate) =
  shining(p.shockwave(color, size, 0.9), 'ring') { bursts: [], looping: true, duration: 1, rate: rate };

{
  fallingStars: fallingStars,
  landing: [
    p.effect('splash', [
      shining(p.flash('#ffd98a', 8, 0.35), 'soft'),
      p.burst('star', ['#ffe25a', '#ffffff'], 22, 13, 0.5, 0.9) { gravity: 4 },
      p.sparks(['#fff6d0'], 24, 18, 0.16, 0.45),
    ]) { position: [0, 2.4, -0.5] },
    p.effect('ripple', [shining(p.shockwave('#ffe9a0', 13, 0.7), 'ring')]),
    set.halos('charge', [set.halo([0, 2, 3.6], 9, '#ffc85a90')]),
    p.effect('motes', [p.aura('sparkle', ['#fff2b8', '#ffffff'], 12, 2, 0.35, 1.3, 1.8) { radius: [1.5, 2], orbit: 50 }]) { position: [0, 0.6, 0] },
  ],
  pillars: [
    pillar('lightRayDefault', [beam(2.9, '#3f8cff80'), beam(2.2, '#7fd0ffc0'), beam(1.3, '#ffffff')], '#3f7fffc0', [
      rising('sparkle', starlight, 45, 2, 0.5, 9),
      rings('#6fb0ff90', 10, 2.5),
    ]),
    pillar('lightRaySpecial', [beam(4.2, '#a03fff90'), beam(3.4, '#ff4fc8c0'), beam(2.5, '#ffc93f'), beam(1.4, '#ffffff')], '#d03fffd0', [
      rising('star', rainbow, 70, 3, 0.55, 9) { radius: [2, 3], spin: [-240, 240] },
      rising('streak', rainbow, 40, 3.4, 0.16, 20) { stretch: 12, orbit: 0 },
      rings('#ffb02e90', 15, 3),
      p.fountain('confetti', rainbow, 70, 13, 0.22, 1.8) { gravity: 10 },
    ]),
    p.effect('starFogSpecial', [
      shining(p.aura('soft', ['#b45fff38', '#ff6fd038', '#5fe0ff28'], 14, 7, 7, 1.5, 2), 'soft') { radius: [3, 7], orbit: 40, sizeOverLife: p.fadeInOut },
      p.aura('sparkle', rainbow, 40, 7, 0.5, 3, 2),
    ]) { position: [0, 1, 3] },
  ],
}
