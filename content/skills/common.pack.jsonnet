// The skills that every unit carries, and the templates that many skills share.
local fx = import 'effects.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

// Lasts as long as the action that it shows.
local whileItLasts(template, marker='UnitPosition') =
  k.effect(template, 999) + k.following + k.onMarker(marker) { destroyWithSkillEnd: true, destroyWithUnitDead: true };
local stars = fx.spinning('stun', [s.group([s.star([0.55, 0, 0], 0.4, '#ffd93b') { rot: [40, 90, 0] }]) { around: 3 }], [0, 360, 0], 0.8, s.materials.flat);
// Over the head of a unit that cannot use its skills: a round sign, crossed out, that reads from above whichever
// way the unit turns.
local hush = {
  name: 'hush',
  children: [s.model('sign', [
    s.cylinder([0, 0, 0], [1, 0.2, 1], '#ffffff'),
    s.roundBox([0, 0.12, 0], [0.75, 0.1, 0.16], 0.05, '#e8413a') { rot: [0, 45, 0] },
    s.roundBox([0, 0.12, 0], [0.75, 0.1, 0.16], 0.05, '#e8413a') { rot: [0, -45, 0] },
  ]) { position: [0, 1.3, 0] }],
};
local ice = '#7fd4ff';
local icicles = {
  name: 'ice',
  children: [
    s.model('shards', [
      s.gem([0.55, 0.5, 0.2], [0.5, 1.3, 0.5], ice) { rot: [0, 0, -20] },
      s.gem([-0.5, 0.45, -0.2], [0.45, 1.1, 0.45], ice) { rot: [0, 0, 25] },
      s.gem([0.1, 0.35, -0.6], [0.4, 0.9, 0.4], '#d8f4ff') { rot: [20, 0, 0] },
      s.gem([-0.2, 0.3, 0.6], [0.35, 0.8, 0.35], '#d8f4ff') { rot: [-20, 0, 10] },
    ]),
    s.model('frost', [s.ring([0, 0.04, 0], 1.8, 0.6, '#d8f4ffa0')], s.materials.glass),
  ],
};
local zed = [[1, 1], [-1, 1], [-1, 0.55], [0.3, -0.55], [-1, -0.55], [-1, -1], [1, -1], [1, -0.55], [-0.3, 0.55], [1, 0.55]];
local zees = fx.spinning('zees', [s.prism([0.5, 0.3, 0], [0.35, 0.35, 0.1], zed, '#b9a4ff') { around: 2 }], [0, 360, 0], 2.5);
local hearts = fx.spinning('hearts', [s.heart([0.5, 0, 0], 0.3, '#ff7fbf') { around: 3 }], [0, 360, 0], 1.6, s.materials.flat);
local stopped = s.model('stopped', [s.ring([0, 0.05, 0], 2.2, 0.8, '#ffd23f'), s.ring([0, 0.06, 0], 1.5, 0.85, '#ffffff')], s.materials.glass);
// Three bands of wind around a unit, turning the way that a spin turns, with leaves and dust caught up in them.
local band(radius, y, color) = s.ring([0, y, 0], 2 * radius, 0.62, color + '10') { arc: 120, fade: color, around: 3 };
local gust = fx.spinning('whirlwind', [band(1, 0.25, '#7fd4ff'), band(0.8, 0.75, '#ffffff') { rot: [0, 60, 0] }, band(0.6, 1.25, '#7fd4ff')], [0, -360, 0], 0.3, s.materials.glass)
             + fx.with([p.aura('leaf', ['#6fd24a', '#c8f5a8'], 18, 1, 0.35, 2.2, 0.6), p.aura('puff', ['#ffffff'], 8, 1.1, 0.5, 0.4, 0.5)]);
local hit = p.effect('DamageEffect', [p.flash('#fff3b0', 1.2, 0.14, 'burst') { rotation: [0, 90] }, p.sparks(['#ffb52e', '#ffffff'], 3)]);

local skills = [
  k.directing('effect_damage', k.first([k.tint('hit', 0.15), k.effect('Effect/DamageEffect', 0.35) + k.onMarker('HitPoint'), k.sound('hit', 0.35)])),
  k.directing('effect_heal', k.first([k.tint('heal', 1), k.effect(fx.blessing('heal', 'plus', ['#4fe06a', '#c8ffb0'])) + k.following])),
  k.directing('effect_shield', k.first([whileItLasts(p.effect('shield', [fx.bubble('#6fd0ffb0', 3)]), 'HitPoint')])),
  k.directing('effect_stun', k.first([whileItLasts(stars, 'UITop')])),
  // A frozen unit turns blue inside a shell of ice; time-stopped ones go pale under a golden ring.
  k.directing('effect_freeze', k.first([k.wash(ice, 0.75), whileItLasts(icicles)])),
  k.directing('effect_timeStop', k.first([k.wash('#fff3c0', 0.6), whileItLasts(stopped)])),
  k.directing('effect_silence', k.first([whileItLasts(hush, 'HitPoint')])),
  k.directing('effect_sleep', k.first([k.wash('#6a5acd', 0.3), whileItLasts(zees, 'UITop')])),
  k.directing('effect_charm', k.first([k.wash('#ff7fbf', 0.4), whileItLasts(hearts, 'UITop')])),
  k.directing('effect_slow', k.first([whileItLasts(s.model('slow', [s.disc([0, 0.04, 0], 1.9, '#8fe0ff50'), s.ring([0, 0.05, 0], 2, 0.85, '#4fc3ff')], s.materials.glass))])),
  k.directing('effect_awake', k.first([whileItLasts(
    fx.spinning('awake', [s.ring([0, 0.06, 0], 2.3, 0.84, '#ffd23f') { arc: 40, around: 6 }], [0, 360, 0], 4, s.materials.flat)
    + fx.with([p.aura('sparkle', ['#ffd23f', '#fff6c2'], 5, 0.9, 0.45, 2)])
  )])),
  // A card makes one hero use it, on itself: that hero spins in a gust that sweeps up the foes close by, and what the
  // gust fells gives more experience. The gust shows only where it strikes.
  k.directing('share_battle_whirlwind', k.first([
    k.animate('spin', 1.2),
    k.effect(gust, 1.2, 1.5) + k.following,
    k.sound('whirlwind', 1.3),
    k.every(0.3, 'sweep', 1.2),
    k.endAfter(1.3),
  ]) + k.on('sweep', [k.damage(0.5) + k.foesAround(3), k.act('whirl_float') + k.given(0.6) + k.foesAround(3)])) { use: [k.step('self')] },
  k.directing('control_battle_cut_tree', k.first([k.animate('attack')]) + k.at(0.3, [k.hitObject, k.sound('swing', 0.4)])),
];

// The three shapes ahead of a caster, as a warning and as a hit volume.
local arcs = { cone: 80, fan: 170 };
local laneWidth = 0.3;
local warning(name, fill, edge, direction='Radial') = {
  name: 'warning_' + name,
  children: [
    s.model('fill', [fill { color: fx.danger + '98' }], s.materials.progress(direction)) { position: [0, 0.05, 0] },
    s.model('edge', [s.group(edge) { color: fx.danger }], s.materials.glass) { position: [0, 0.06, 0] },
  ],
};
local round(name, arc) = warning(name, s.disc([0, 0, 0], 2) { arc: arc }, [s.ring([0, 0, 0], 2, 0.95) { arc: arc }]);
local volume(name, collider, preview) = {
  name: name,
  components: { Collider: collider },
  children: [s.model('show', [preview { color: '#3fa9f560' }], s.materials.glass)],
};
local lane = s.quad([0, 0, 0.5], [laneWidth, 1, 1]);

local shared = [
  round('circle', 360),
  warning('lane', lane, [s.quad([laneWidth / 2, 0, 0.5], [0.015, 1, 1]) { mirror: true }, s.quad([0, 0, 1], [laneWidth, 1, 0.015])], 'Forward'),
  p.effect('ultimate', [p.shockwave('#ffe15a', 4, 0.5), p.pillar('#fff2a8', 2, 4.5, 0.55), p.burst('sparkle', ['#ffd23f', '#ffffff'], 8, 6, 0.5)]),
  p.effect('hurt', [p.flash(fx.danger, 1.7, 0.2, 'burst')]),
  p.effect('faint', [p.dust(['#ffffff'], 6), p.fountain('star', ['#ffd93b'], 5, 6, 0.45)]),
  fx.blast('summon', '#b36bff', 'puff', ['#e2c6ff', '#ffffff']),
  fx.blast('bossDown', '#ffd23f', 'star', ['#ffd23f', '#ff8fc7', '#7fd8ff'], 30, [p.flash('#ffffff', 2.4, 0.4), p.dust(['#ffffff'], 14, 2.5, 0.5, 0.9)]),
  { name: 'summonRing', children: [{ name: 'point', position: at } for at in [[2.2, 0, 2], [-2.2, 0, 2], [3, 0, -1], [-3, 0, -1], [0, 0, 3.2], [0, 0, -3]]] },
] + [round(name, arcs[name]) for name in std.objectFields(arcs)];

local volumes = [
  volume('lane', { shape: 'box', center: [0, 0, 0.5], size: [laneWidth, 1, 1] }, lane),
  s.model('dummyCircle', [s.ring([0, 0.05, 0], 2, 0.9, '#3fa9f5')], s.materials.flat),
] + [volume(name, { shape: 'sector', radius: 1, height: 1, angle: arcs[name] }, s.disc([0, 0, 0], 2) { arc: arcs[name] }) for name in std.objectFields(arcs)];

k.page('000_common', skills)
+ { ['Effect/skill/%s.json' % template.name]: template for template in shared }
+ { ['SkillCollider/%s.json' % template.name]: template for template in volumes }
+ { 'Effect/DamageEffect.json': hit, 'tables/CommonDirectingData.json': [{ animationName: name } for name in ['control_battle_cut_tree', 'share_battle_whirlwind']] }
