local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local blue = '#3d8fd1';
local fish = s.model('fish', [
  s.sphere([0, 0, 0.2], [1.2, 0.8, 2.2], '#5fc4f0') { fade: '#d9f4ff' },
  s.cone([0, 0, -1.2], [1.3, 1, 0.25], blue) { rot: [90, 0, 0] },
  s.sphere([0.3, 0.3, 0.8], 0.25, '#22303c') { mirror: true, outline: false },
]);
// It stands on its tail with its jaws open to the sky.
local jaw(name, z, color) = s.model(name, [
  s.dome([0, 0, z], [2.6, 5.4, 1.6], color),
  s.cone([0.8, 1.5, -z], [0.55, 1, 0.55], '#ffffff') { rot: [-z * 120, 0, 0], mirror: true },
  s.cone([0.35, 2.2, -z * 0.4], [0.55, 1, 0.55], '#ffffff') { rot: [-z * 120, 0, 0], mirror: true },
]) { position: [0, 2.4, 0] };
local body = s.model('body', [
  s.sphere([0, 1.6, 0], [3.2, 5, 2.9], blue),
  s.sphere([0, 1.5, -0.45], [2.6, 4, 2.3], '#eef7ff'),
  s.disc([0, 3.85, 0], 1.7, '#e8517a'),
  s.cone([1.9, 1, 0], [1.3, 2, 0.35], blue) { rot: [0, 0, -115], mirror: true },
  s.sphere([1.25, 2.9, 0.35], 0.7, '#ffffff') { mirror: true },
  s.sphere([1.45, 2.98, 0.3], 0.42, '#22303c') { mirror: true },
  s.cone([0, 1.4, 1.7], [0.4, 2, 1.6], blue) { rot: [100, 0, 0] },
]) { rotation: [0, 90, 0], children: [jaw('upper', 0.5, blue), jaw('lower', -0.5, '#eef7ff')] };
local bite(name, open) = fx.track(name, 'rotation', [[0, [open, 0, 0]], [0.35, [open, 0, 0]], [0.45, 0]]);
local pool = s.model('pool', [s.disc([0, 0.05, 0], 6, '#2f7fd0d0') { fade: '#7fd8ffd0' }, s.ring([0, 0.06, 0], 6.2, 0.9, '#ffffff')], s.materials.glass);
local shark = fx.animated('shark', [body, pool], 1.2, [
  fx.track('body', 'position', [[0, [0, -5, 0]], [0.15, [0, -5, 0]], [0.42, [0, 0.4, 0]], [0.75, [0, 0, 0]], [1.1, [0, -5, 0]]]),
  fx.track('pool', 'scale', [[0, 0.1], [0.15, 1], [1, 1], [1.2, 0]]),
  bite('upper', 38),
  bite('lower', -38),
], clip='shark_attack_first');
local damage = 4.5;
local another(time) = k.at(time, [k.signal('shark') + k.randomFoes(1, 11)]);

h.page(
  '014_selachi',
  k.byScript(h.ranged(0.8, fx.shot(fish, '#9fe4ff'), 'throw', 17, pierce=2, size=0.45)),
  h.ultimate(
    9,
    9,
    k.at(0.5, [k.signal('shark') + k.target { destroyWithUnitDead: false }])
    + k.when('count', 'GreaterOrEqual', 2, another(0.75)) + k.when('count', 'GreaterOrEqual', 3, another(1))
    + k.on('shark', [k.zone(shark, 'chomp', 1.2, 0.42, 1) { sendToScriptWithCreate: true }, k.sound('splash')])
    + k.on('chomp', [k.effect(fx.blast('splash', '#7fd8ff', 'drop', ['#7fd8ff', '#ffffff'], 20), 1, 3.2), k.sound('chomp'), k.damage() + k.foesThere(3)])
    + k.on('chomp', k.awakened([k.pull(2.5, 'ToBattleObject') + k.foesThere(6), k.act('stun') + k.foesThere(6)]))
  ) + k.power(damage) { params+: { count: 1 }, values+: { stun: { duration: 1.5 } } },
  ['Catch of the Day', '오늘의 월척'],
  ['A shark leaps out of the ground under a foe and chomps all near it for %s damage.', '적의 발밑에서 상어가 솟구쳐 주변을 물어 %s의 피해를 줍니다.'],
  [c.percent(damage)],
  [
    h.strongerAttack('fish', ['Frozen Tuna', '냉동 참치']),
    h.strongerUltimate('fang', ['Extra Teeth', '이빨 한 줄 더']),
    h.extraShot(['Good Haul', '만선']),
    c.card('school', 'epic', 2, 'shark', ['Feeding Time', '먹이 주는 시간'], ['%s more shark attacks a random foe', '상어 %s마리가 무작위 적을 더 공격'], [c.ultimate.more('count', 1)]),
    h.awakening('whirl', ['Maelstrom', '소용돌이'], ['Sharks drag in the foes of a wide area and stun them for 1.5 s', '상어가 넓은 범위의 적을 끌어들이고 1.5초간 기절시킴']),
  ],
)
