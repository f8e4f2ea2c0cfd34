local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local spike(radius, size, count, turn) = s.group([s.cone([radius, size * 0.5, 0], [size * 0.7, size * 1.3, size * 0.7], '#8d99a6') { facets: 5, fade: '#d5dde6', rot: [0, 0, -18] }], rot=[0, turn, 0]) { around: count };
local rocks = fx.sprouting('rocks', [spike(0.5, 0.22, 6, 0), spike(0.85, 0.3, 10, 15)], 0.9, s.materials.matte) + fx.with([p.shockwave('#c9975c', 2.1), p.dust(['#e6d2b5'], 12, 2.5, 0.3) { radius: 0.4 }]);
local damage = 2.6, armour = 1;

h.page(
  '038_greg',
  h.melee(1.15, 'cone', 3.8, fx.sweep('hammer', '#c9975c', 90), 'hit_heavy', k.at(h.strike, [k.knockback(1.2) + k.foesInVolume])) + k.power(1.9),
  h.ultimate(
    9,
    3,
    k.at(0.8, [k.effect(rocks, 0.9, k.size), k.sound('slam'), k.damage() + k.foesAround(k.size) + k.scripted, k.knockback(2) + k.foesAround(k.size), k.act('taunt') + k.given(2) + k.foesAround(k.size), k.shake(1, 0.5)])
    + k.at(0.9, [k.act('def_up') + k.caster + k.scripted, k.effect(fx.blessing('harden', 'shard', ['#aab6c2', '#ffffff'])) + k.following])
    + k.at(1.25, k.awakened([k.effect(rocks, 0.9, 7), k.sound('explosion'), k.damage() + k.foesAround(7), k.act('stun') + k.foesAround(7)])),
    k.animate('slam'),
  ) + k.power(damage) { params+: { size: 4.2 }, values+: { def_up: { value1: armour, duration: 6 }, stun: { duration: 1.2 } } },
  ['Rockslide', '산사태'],
  [
    'Slams the ground for %s damage and throws foes back. For 6 s his defence rises by %s for each foe hit, up to three.',
    '땅을 내리쳐 %s의 피해를 주고 적을 밀쳐냅니다. 맞힌 적 하나당 6초간 방어력이 %s 오릅니다(최대 셋).',
  ],
  [c.percent(damage), c.percent(armour)],
  [
    h.strongerAttack('hammer', ['Granite Head', '화강암 망치']),
    h.strongerUltimate('bomb', ['Big Breakfast', '든든한 아침밥']),
    h.longerReach(['Full Swing', '풀스윙']),
    h.widerUltimate(['Fault Line', '단층']),
    h.awakening('stun', ['Aftershock', '여진'], ['A second, wider quake follows and stuns for 1.2 s', '더 넓은 지진이 한 번 더 일어나 1.2초간 기절시킴']),
  ],
)
