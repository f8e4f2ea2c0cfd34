local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local pinks = ['#ff9db8', '#ffe3ec'];
local flower(size) = [s.group([s.sphere([0, 0, 0.55 * size], [0.8 * size, 0.25 * size, size], pinks[0])]) { around: 5 }, s.sphere([0, 0.1 * size, 0], 0.55 * size, '#ffe15a')];
local blossom(name, size) = fx.spinning(name, flower(size), [0, 360, 0], 0.5) + fx.with([p.wake('leaf', pinks, 16, 0.6 * size, 0.5) { rotation: [0, 360] }]);
local heal = 2, damage = 1.5, boost = 0.3;
local gale = k.livesFor(6) { missileMoveSpeed: 3, misslieScale: 0.7, missileOffset: 3.5, trajectoryCount: 5 };

h.page(
  '052_saya',
  h.ranged(0.9, fx.shot(blossom('petals', 1), pinks[1]), 'shot_magic', 12, pierce=2, size=0.55),
  h.ultimate(
    10,
    0,
    k.at(0.6, [k.thrown(blossom('blossom', 0.9), 'bloom', 11, 1, 'SayaSkillTarget')] + k.awakened([k.missile(blossom('gale', 1), 'cut', gale, 'Circle', 'Orbit')]))
    + std.flattenArrays([k.on('bloom' + visit, [k.signal('bloom') { destroyWithSkillEnd: false }]) for visit in std.range(1, 5)])
    + k.on('bloom', [
      k.strong('heal'),
      k.act('atk_up') + k.scripted,
      k.sound('heal'),
      k.effect(fx.blast('bloom', pinks[0], 'leaf', pinks), 1, k.size) { createPos: [0, -1, 0] },
      k.damage() + k.foesThere(k.size),
      k.act('charm') + k.given(1.5) + k.foesThere(k.size),
    ])
    + k.on('cut', [k.damage(0.7)]),
    length=2,
  ) + k.power(damage) { use: k.hurtFriend, picks: [k.step('ally'), k.step('inRange', 20)], params+: { size: 2.8 }, values+: { heal: { value1: heal }, atk_up: { value1: boost, duration: 6 } } },
  ['Blossom Round', '꽃잎 돌림'],
  [
    'A blossom visits up to five heroes, healing each by %s of attack and cutting the foes near them for %s. Mystics gain %s attack for 6 s.',
    '벚꽃이 최대 다섯 아군을 돌며 공격력의 %s만큼 회복하고 주변 적에게 %s의 피해를 줍니다. 신비 진영은 6초간 공격력이 %s 오릅니다.',
  ],
  [c.percent(heal), c.percent(damage), c.percent(boost)],
  [
    h.strongerAttack('blossom', ['Keen Petals', '날 선 꽃잎']),
    h.strongerUltimate('heal', ['Full Bloom', '만개'], ['healing and damage', '회복량과 피해']),
    h.extraShot(['Second Fan', '쌍부채']),
    h.widerUltimate(['Spring Wind', '봄바람']),
    h.awakening('whirl', ['Petal Gale', '꽃보라'], ['After the ultimate, five blossoms circle her for 6 s', '궁극기를 쓰면 벚꽃 다섯 송이가 6초간 주위를 회전']),
  ],
)
