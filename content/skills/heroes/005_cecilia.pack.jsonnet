local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local p = import 'particles.libsonnet';
local k = import 'skill.libsonnet';

local yarn(name) = fx.spinning(name, fx.yarnBall('#ff8fc7', '#d6479a'), [360, 0, 0], 0.6);
local damage = 3;
local giant = { missileMoveSpeed: 8, misslieScale: k.size, missileOffsetY: 1.5, missilePierceCount: 999, trajectoryCount: k.param('count') };
local moons = k.livesFor(6) { missileMoveSpeed: 4, misslieScale: 0.7, missileOffset: 3.2, trajectoryCount: 3 };

h.page(
  '005_cecilia',
  h.ranged(0.95, fx.shot(yarn('yarn'), '#ff8fc7'), 'throw', 15, flight='Bounce', pierce=2) + k.power(0.8),
  h.ultimate(
    10,
    9,
    k.at(h.release, [k.missile(yarn('giantYarn') + fx.with([p.wake('puff', ['#ffe3f1'], 14, 0.6)]), 'crush', giant, 'Circle'), k.sound('roll', 2)])
    + k.on('crush', [k.damage(), k.knockback(2.5, 'ToBattleObject'), k.act('airborne') + k.given(0.6), k.impact])
    + k.at(h.release, k.awakened([k.missile(yarn('yarn2') + fx.trail('#ff8fc7'), 'graze', moons, 'Circle', 'Orbit')]))
    + k.on('graze', [k.damage(0.4)])
  ) + k.power(damage) { params+: { size: 1.7, count: 1 } },
  ['Runaway Yarn', '굴러라 털실'],
  ['A giant ball of yarn rolls through the crowd, dealing %s damage and knocking foes aside.', '거대한 털실 뭉치가 굴러가며 %s의 피해를 주고 적을 밀쳐냅니다.'],
  [c.percent(damage)],
  [
    h.strongerAttack('yarn', ['Tight Knit', '촘촘한 뜨개']),
    h.strongerUltimate('grow', ['Chunky Wool', '굵은 털실']),
    c.card('bounce', 'rare', 2, 'bounce', ['Springy Wool', '통통 털실'], ['Yarn bounces to %s more foes', '털실이 %s번 더 튕김'], [c.attack.more('pierce', 2)]),
    c.card('basket', 'epic', 2, 'burst', ['Spilled Basket', '엎어진 바구니'], ['%s more giant ball rolls another way', '거대 털실 %s개가 다른 방향으로 더 굴러감'], [c.ultimate.more('count', 1)]),
    h.awakening('moon', ['Woollen Moons', '털실 위성'], ['After the ultimate, three balls of yarn circle her for 6 s', '궁극기를 쓰면 털실 세 개가 6초간 주위를 회전']),
  ],
)
