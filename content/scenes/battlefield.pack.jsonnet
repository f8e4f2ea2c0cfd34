// What the battle puts on any field: the squad's seats and marks, spawn layouts, drops and other objects.
local field = import 'field.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local ui = import 'ui.libsonnet';

local x = field.arena.halfWidth - 2, z = field.arena.halfDepth - 2;
local layouts = {
  ring: field.ring(36, x - 1, z - 3),
  rim: field.ring(40, x + 0.5, z + 0.5),
  north: field.huddle(24, [0, z - 4]),
  south: field.huddle(24, [0, 4 - z]),
  flanks: field.line(12, [-x, -10], [-x, 10]) + field.line(12, [x, -10], [x, 10]),
  corners: std.flattenArrays([field.huddle(6, [(x - 3) * i, (z - 4) * j]) for i in [-1, 1] for j in [-1, 1]]),
  throne: [[0, 13]],
  ahead: [[0, 7]],
  nooks: field.ring(10, 8, 11),
  // The nooks with those of the far side brought round to the near one, where the price above a chest does not stand
  // under the timer at the top.
  alcoves: [[nook[0], if nook[1] > 5 then -nook[1] else nook[1]] for nook in field.ring(10, 8, 11)],
  lobby: field.ring(14, field.lobby.halfWidth - 1, field.lobby.halfDepth - 1),
};

local moving(length, tracks) = { Animator: { animations: { clips: [{ name: 'idle', length: length, loop: true, tracks: tracks }] } } };
local turning(seconds, axis=[0, 360, 0]) = moving(seconds, [{ property: 'rotation', blend: 'linear', keys: [[0, [0, 0, 0]], [seconds, axis]] }]);
local mark(name, parts, material=s.materials.glass) = s.model(name, parts, material) { position: [0, 0.03, 0] };

// The game scales the circle and the area to their radius.
local squadMarks = {
  children: [
    mark('code_obj_range_circle', [s.group([s.ring([0, 0, 0], 2, 0.986, '#ffffff70') { arc: 6, facets: 2 }]) { around: 36 }]),
    mark('code_obj_buffArea', [s.disc([0, 0, 0], 2, '#ffd84a30') { fade: '#ffd84a90' }], s.materials.progress()),
    mark('code_obj_attack', [s.ring([0, 0, 0], 2.6, 0.84, '#ffffffb0')]),
    mark('code_obj_moving', [
      s.ring([0, 0, 0], 2.6, 0.84, '#ffffffb0'),
      s.prism([0, 0, 2.1], [1.5, 1.2, 0.01], s.symmetric([[0, 0.5], [0.5, -0.4], [0, -0.15]]), '#ffffffd0') { rot: [90, 0, 0] },
    ]),
  ],
};

local gold = '#ffc531', wood = '#b9743a', darkWood = '#7d4a26', clay = '#e0793f';
local coin(at, size) = s.group([s.cylinder([0, 0, 0], [1, 0.2, 1], gold) { facets: 8, fade: '#ffe27a' }], at, [90, 0, 0], size);

local drop(parts) = {
  children: [{
    name: 'code_obj_idle',
    components: { BouncePosition: { gravity: -3, maxBounces: 2 } },
    children: [s.model('look', parts) { position: [0, 0.55, 0], components+: turning(1.6) }],
  }],
};
// `idle` is what stands there, `used` what is left, and `burst` the particles in between.
local thing(height, radius, idle, used, burst, extras=[]) = {
  components: { SeeThroughProp: {} },
  children: [
    s.model('code_obj_idle', idle, shadow=radius) {
      components+: { TweenRotation: { amplitude: [0, 0, 12], time: 0.25, tweenType: 'Linear' } },
      children: extras,
    },
    s.model('code_obj_interact', used) { active: false, children: [p.effect('burst', burst) { position: [0, 1, 0] }] },
    { name: 'UITop', position: [0, height, 0] },
  ],
};
local glitter(colors) = p.effect('glitter', [p.aura('sparkle', colors, 5, 1.4, 0.6)]) { position: [0, 0.6, 0] };
local confetti = [p.flash('#fff2b0', 5), p.fountain('confetti', ['#ff6b8b', '#ffd84a', '#5fd0ff', '#8be36b'], 24, 9, 0.4, 1)];
local splinters(colors) = [p.fountain('shard', colors, 10, 7, 0.5), p.dust(['#fff6e0'], 6)];

local giftBox = [s.roundBox([0, 0.7, 0], [1.7, 1.4, 1.7], 0.12, '#ff6b8b'), s.box([0, 0.7, 0], [0.4, 1.42, 1.74], gold), s.box([0, 0.7, 0], [1.74, 1.42, 0.4], gold)];
local giftLid = [
  s.roundBox([0, 0, 0], [1.95, 0.4, 1.95], 0.12, '#ff8fa8'),
  s.box([0, 0, 0], [0.42, 0.44, 2], gold),
  s.box([0, 0, 0], [2, 0.44, 0.42], gold),
  s.torus([0.42, 0.5, 0], 0.85, 0.24, gold) { rot: [90, 0, 25], mirror: true },
];
local chestBox = [s.roundBox([0, 0.55, 0], [2.3, 1.1, 1.5], 0.1, wood), s.box([0.75, 0.55, 0], [0.3, 1.14, 1.56], gold) { mirror: true }];
local chestLid = [
  s.cylinder([0, 0, 0], [1.3, 2.28, 1.48], '#cf8846') { rot: [0, 0, 90] },
  s.cylinder([0.75, 0, 0], [1.38, 0.3, 1.56], gold) { rot: [0, 0, 90], mirror: true },
  s.roundBox([0, -0.05, -0.78], [0.5, 0.6, 0.2], 0.08, gold),
];
local wheelStand = [s.cylinder([0, 0.2, 0], [2.2, 0.4, 1.6], '#7b4fd6') { top: 0.85 }, s.box([0, 1.1, 0.4], [0.5, 1.8, 0.3], darkWood)];
local wheel = s.model('wheel', [s.cylinder([0, 0, 0], [2.9, 0.24, 2.9], gold), s.sphere([0, 0.14, 0], 0.55, '#ffffff')] + [
  s.group([s.disc([0, 0.13, 0], 2.5, ['#ff6b8b', '#fff6e0', '#5fd0ff', '#fff6e0'][i % 4]) { arc: 45, outline: false }], rot=[0, 45 * i, 0])
  for i in std.range(0, 7)
]) { components+: turning(5) };
local trunk(height) = s.cylinder([0, height / 2, 0], [0.95, height, 0.95], darkWood) { top: 0.75, fade: wood };

local things = {
  exp: drop([s.gem([0, 0, 0], [0.55, 0.8, 0.55], '#2fb8ff') { fade: '#c4f4ff', glow: true }]),
  coin: drop([coin([0, 0, 0], 0.8)]),
  catnip: drop([s.leaf([0, 0.1, 0], [0.7, 1.1, 0.25], '#2fc45a') { fade: '#b8ff8a', glow: true }]),
  gift: thing(3, 1.4, giftBox + [s.group(giftLid, [0, 1.5, 0])], giftBox + [s.group(giftLid, [1.7, 0.7, 0.3], [0, 0, -55])], confetti, [glitter(['#ffffff', '#ffe27a'])]),
  chest: thing(3.1, 1.5, chestBox + [s.group(chestLid, [0, 1.1, 0])], chestBox + [s.group(chestLid, [0, 1.7, 0.9], [75, 0, 0])], confetti, [glitter(['#ffe27a'])]),
  roulette: thing(4.8, 1.4, wheelStand + [s.cone([0, 3.5, 0.55], [0.5, 0.6, 0.4], '#e2403f') { rot: [180, 0, 0] }], wheelStand, confetti, [
    { name: 'axle', position: [0, 2.1, 0], rotation: [-65, 0, 0], children: [wheel] },
    glitter(['#ffffff', '#ff9ad5']),
  ]),
  pot: thing(2.4, 1, [
    s.lathe([0, 0, 0], [[0.45, 0], [0.85, 0.5], [0.9, 0.9], [0.55, 1.4], [0.68, 1.65], [0.5, 1.65], [0, 1.5]], clay),
    s.torus([0, 0.8, 0], 1.9, 0.2, '#fff0cf'),
    s.disc([0, 1.66, 0], 1, darkWood),
    coin([0.1, 1.75, 0], 0.6),
  ], [s.cylinder([0, 0.2, 0], [1.1, 0.4, 1.1], clay) { top: 1.4, facets: 6 }], splinters([clay, '#fff0cf'])),
  coinTree: thing(5, 1.6, [
    trunk(2.2),
    s.sphere([0, 3.3, 0], [3, 2.4, 3], '#1f9e7a') { fade: '#7fe0a0' },
    s.sphere([1.1, 2.5, -0.2], 1.7, '#1f9e7a') { fade: '#4fc48a', mirror: true },
    s.group([s.group([coin([0, 0, 0], 0.85)], [0, 3.8, -1.4], [35, 0, 0])]) { around: 5 },
  ], [trunk(0.7)], splinters([gold, wood]), [glitter(['#ffe27a'])]),
};

local price(name, color) = ui.text(name, 64, color, outline=true) + ui.fill(90, 0, 20, 0);
local priceLabel = ui.worldCanvas('ui_interactable', 240, 96, [
  ui.plate([], 'cocoa', 'code_obj_social') + ui.fill(0),
  ui.icon('coin', 'Art/Icons/Resource/gold', 84) + ui.left(10, 0),
  price('code_text_price_white', 'white'),
  price('code_text_price_red', 'red'),
], unit=0.013) + ui.component('Billboard', {});

// A spawn's warning plays for one second.
local warning(color, colors, picture) = {
  children: [
    mark('shadow', [s.disc([0, 0, 0], 1.9, color + 'c0') { fade: color + '20' }]) {
      components+: { Animator: { animations: { clips: [{ name: 'grow', tracks: [{ property: 'scale', keys: [[0, 0.1], [0.5, 1], [1, 0.8]] }] }] } } },
    },
    p.effect('wisps', [p.aura(picture, colors, 5, 0.6, 0.6, 2, 0.6)]),
  ],
};
local fanfare(color, picture) = p.effect('effect', [
  p.pillar(color, 2.4, 7, 0.8),
  p.shockwave(color, 6, 0.6),
  p.fountain(picture, [color, '#ffffff'], 14, 8, 0.5, 1),
]);

{
  'BG/controlBattle/ControlBattleSquardPosition.json': { children: field.markers(field.seats) },
  'BG/controlBattle/control_group_FX.json': squadMarks,
  'BG/controlBattle/Interactable/ui_interactable.json': priceLabel,
  'Effect/monsterSpawn_FX.json': warning('#5a2a8a', ['#b98cf0', '#7b4fd6'], 'puff'),
  'Effect/expPot_FX.json': warning(gold, ['#ffffff', '#ffe27a'], 'sparkle'),
  'Effect/operationMap/characterSpawn_FX.json': fanfare('#8fe3ff', 'paw'),
  'Effect/unit/character_levelup_ch_fx.json': fanfare('#ffd84a', 'star'),
}
+ { ['BattlePosition/%s.json' % name]: { children: field.markers(layouts[name]) } for name in std.objectFields(layouts) }
+ { ['BG/controlBattle/Interactable/%s.json' % name]: things[name] for name in std.objectFields(things) }
