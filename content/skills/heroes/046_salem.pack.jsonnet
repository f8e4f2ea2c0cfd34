local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local crescent(radius, y, color) = s.ring([0, y, 0], 2 * radius, 0.62, color + '10') { arc: 110, fade: color, around: 2 };
local whirl = fx.spinning('whirl', [crescent(1, 0.2, '#ff8a2b'), crescent(0.6, 0.3, '#8a5cf0') { rot: [0, 90, 0] }], [0, 360, 0], 0.35, s.materials.glass);
local moon = s.model('moon', [s.ring([0, 0, -0.4], 2.6, 0.55, '#ff8a2b') { arc: 150, fade: '#fff0b8' }], s.materials.flat);
local damage = 0.6, seconds = 2.4, duration = k.param('duration');

h.page(
  '046_salem',
  h.melee(0.9, 'fan', 3.6, fx.sweep('scythe', '#ff8a2b', 170), 'swing_heavy'),
  h.ultimate(
    10,
    3,
    k.first([k.every(0.3, 'cut', duration), k.endAfter(duration), k.effect(whirl, duration, k.size) + k.following { destroyWithSkillEnd: true }])
    + k.on('cut', [k.sound('whirl', 0.6), k.damage() + k.foesAround(k.size), k.pull(0.6) + k.foesAround(6), k.act('whirl_turn') + k.given(0.3) + k.foesAround(k.size)])
    + k.on('cut', k.awakened([k.missile(moon, 'moon', { missileMoveSpeed: 12, misslieScale: 0.7, missilePierceCount: 3, trajectoryCount: 2 }, 'Circle_Random') { onlyOnce: false }]))
    + k.on('moon', [k.damage(1.5), k.act('whirl_attach') + k.given(0.3)]),
    k.animate('spin', 9),
    9,
  ) + k.power(damage) { params+: { size: 3.6, duration: seconds } },
  ['Witching Hour', '마의 시간'],
  ['Spins for %s s, pulling foes in and cutting them for %s damage every 0.3 s.', '%s초간 회전하며 적을 끌어당기고 0.3초마다 %s의 피해를 줍니다.'],
  [c.number(seconds), c.percent(damage)],
  [
    h.strongerAttack('sword', ['Whetted Edge', '잘 간 날']),
    h.strongerUltimate('whirl', ['Grim Harvest', '으스스한 수확']),
    h.longerReach(['Long Shadow', '긴 그림자']),
    c.card('night', 'epic', 2, 'clock', ['Longest Night', '가장 긴 밤'], ['The spin lasts %s s longer', '회전 시간 +%s초'], [c.ultimate.more('duration', 1)]),
    h.awakening('moon', ['Harvest Moon', '한가위 달'], ['Piercing crescents fly out while he spins', '회전하는 동안 관통하는 초승달을 사방에 날림']),
  ],
)
