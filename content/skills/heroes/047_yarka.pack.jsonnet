local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local arrow(name, tip) = s.model(name, [
  s.cylinder([0, 0, -0.6], [0.22, 3, 0.22], '#a8683a') { rot: [90, 0, 0] },
  s.cone([0, 0, 1.1], [0.9, 1.1, 0.4], tip) { rot: [90, 0, 0] },
  s.box([0.25, 0, -1.8], [0.4, 0.08, 0.8], '#3fae4a') { rot: [0, -25, 0], mirror: true },
]);
local rain = fx.sprouting('rain', [s.ring([0, 0.05, 0], 8, 0.94, '#2fd18b'), s.disc([0, 0.04, 0], 8, '#2fd18b40')], 1.6, s.materials.glass) + {
  children+: [
    p.effect('arrows', [p.aura('streak', ['#1f8f4a', '#f2e2a8'], 45, 3.8, 0.25, -22, 0.32) { facing: 'Motion', stretch: 7, lifetime: 0.32, sizeOverLife: 1 }]) { position: [0, 7, 0] },
  ],
};
local damage = 5, drizzle = 0.7;
local great = { missileMoveSpeed: 30, misslieScale: k.size, missileMoveDistance: 18, missilePierceCount: 999 };

h.page(
  '047_yarka',
  h.ranged(1, fx.shot(arrow('arrow', '#dfe8f0'), '#d9ffe0'), 'shot_arrow', 28, pierce=1) + k.power(1.4),
  h.ultimate(
    9,
    11,
    k.at(h.release, [k.missile(arrow('greatArrow', '#ffd23f') + fx.trail('#2fd18b', 1.6, 0.3) + fx.with([p.wake('leaf', ['#3fae4a', '#a4ec5e'], 40, 0.5, 0.6)]), 'hit', great, 'Circle'), k.sound('shot_arrow'), k.sound('dash')])
    + k.on('hit', [k.damage() + k.scripted, k.act('blind') + k.given(2)])
    + k.untilAwakened(k.on('OnKillOnce', [k.signal('rain') { destroyWithUnitDead: false }]))
    + k.awakened(k.at(1, [k.signal('rain') + k.randomFoes(3, 13)]))
    + k.on('rain', [k.zone(rain, 'drizzle', 1.6, 0.3, 5)])
    + k.on('drizzle', [k.strong('damage2') + k.foesThere(4), k.sound('shot_arrow', 0.4)]),
    length=1.45,
  ) + k.power(damage) { params+: { size: 1.3 }, values+: { damage2: { value1: drizzle } } },
  ['One Breath, One Arrow', '한 숨에 한 발'],
  [
    'One enormous arrow pierces every foe in line for %s damage. If it fells its target, arrows rain there five times for %s.',
    '거대한 화살이 일직선의 모든 적을 꿰뚫어 %s의 피해를 줍니다. 목표가 쓰러지면 그 자리에 화살비가 다섯 번 내려 각각 %s의 피해를 줍니다.',
  ],
  [c.percent(damage), c.percent(drizzle)],
  [
    h.strongerAttack('target', ['Flint Tips', '부싯돌 화살촉']),
    h.strongerUltimate('crit', ['Full Draw', '힘껏 당기기']),
    h.extraShot(['Quick Quiver', '빠른 화살통']),
    h.soonerUltimate(['Keen Ears', '밝은 귀']),
    h.awakening('arrows', ['Monsoon', '장마'], ['Arrows always rain, on three foes at once', '화살비가 항상 세 곳에 동시에 내림']),
  ],
)
