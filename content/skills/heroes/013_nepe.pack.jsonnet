local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local p = import 'particles.libsonnet';
local k = import 'skill.libsonnet';

local gong = fx.blast('gong', '#ffc531', 'note', ['#ffc531', '#4f8fe0'], 10, [p.shockwave('#ffffff', 2, 0.45) { delay: delay } for delay in [0.12, 0.24]]);
local damage = 1.6, stun = 1.5, shield = 4;

h.page(
  '013_nepe',
  h.melee(0.9, 'fan', 3, fx.sweep('ladle', '#ffb23f', 170), 'hit_bonk', k.at(h.strike, [k.knockback(0.7) + k.foesInVolume])) + k.power(1.2),
  h.ultimate(
    9,
    3,
    k.at(h.release, [k.effect(gong, 1, k.size), k.sound('gong', 2.5), k.damage() + k.foesAround(k.size), k.act('freeze') + k.given(1.5) + k.foesAround(k.size), k.shake(0.6, 0.4)])
    + k.at(h.release, k.untilAwakened([k.act('shield') + k.caster]) + k.awakened([k.act('shield') + k.squad]))
    + k.at(1.15, k.awakened([k.effect(gong, 1, k.size), k.sound('gong', 2.5), k.damage() + k.foesAround(k.size)]))
  ) + k.power(damage) { params+: { size: 4.5 }, values+: { stun: { duration: stun }, shield: { value1: shield, duration: 6 } } },
  ['Dinner Gong', '밥 먹어 종'],
  [
    'Bangs the lid: %s damage to the foes around, stunning them for %s s. Nepe gains a shield worth %s of attack.',
    '뚜껑을 울려 주변 적에게 %s의 피해를 주고 %s초간 기절시킵니다. 네페는 공격력의 %s만큼 보호막을 얻습니다.',
  ],
  [c.percent(damage), c.number(stun), c.percent(shield)],
  [
    h.strongerAttack('hammer', ['Cast-Iron Ladle', '무쇠 국자']),
    h.strongerUltimate('stun', ['Louder!', '더 크게!']),
    h.longerReach(['Long Handle', '긴 손잡이']),
    h.widerUltimate(['Stockpot Lid', '곰솥 뚜껑']),
    h.awakening('shield', ['Head of the Kitchen', '주방의 대장'], ['The gong rings twice and shields the whole squad', '종이 두 번 울리고 모든 아군이 보호막을 획득']),
  ],
)
