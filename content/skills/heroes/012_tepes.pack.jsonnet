local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local damage = 0.9, bites = 5, drain = 0.15;
local bat = s.model('bat', fx.bat('#5a2a6e'));

h.page(
  '012_tepes',
  k.byScript(h.melee(0.55, 'lane', 4.4, fx.thrust('rapier', '#ff3b55'), 'hit_slash', k.awakened(
    k.at(h.strike, [k.missile(bat, 'bite', { missileMoveSpeed: 10, misslieScale: 0.55, trajectoryCount: 2 }, 'Circle_Random', 'Nearby')])
    + k.on('bite', [k.damage(0.6)])
  ))),
  h.ultimate(
    10,
    3.5,
    k.at(0.5, [k.every(0.25, 'bite', 0.25 * bites - 0.1), k.sound('bats', 2), k.effect(fx.batStorm('bats', '#4a2260', '#8a2be2', 1.5), 1.5, k.size) + k.following])
    + k.on('bite', [k.damage() + k.foesAround(k.size) + k.scripted])
    + k.at(1.75, [k.act('heal') + k.caster + k.scripted, k.effect(fx.blessing('drain', 'heart', ['#ff3b55', '#a3173a'])) + k.following]),
    length=1.85,
  ) + k.power(damage) { params+: { size: 4.5 }, values+: { heal: { value1: drain } } },
  ['Midnight Snack', '한밤의 야식'],
  [
    'A storm of bats bites the foes around %s times for %s damage, then heals Tepes by %s of the damage dealt.',
    '박쥐 떼가 주변 적을 %s번 물어 각각 %s의 피해를 주고, 준 피해의 %s만큼 테페스를 회복합니다.',
  ],
  [c.number(bites), c.percent(damage), c.percent(drain)],
  [
    h.strongerAttack('sword', ['Silver Point', '은빛 칼끝']),
    h.strongerUltimate('fang', ['Hungry Bats', '배고픈 박쥐']),
    h.longerReach(['Perfect Lunge', '완벽한 찌르기']),
    h.widerUltimate(['Whole Colony', '박쥐 대가족']),
    h.awakening('bat', ['Lord of the Night', '밤의 군주'], ['Every thrust releases two bats that hunt nearby foes', '찌를 때마다 적을 쫓는 박쥐 두 마리를 풀어놓음']),
  ],
)
