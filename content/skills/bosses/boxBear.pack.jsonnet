// Fights from the safety of its box, then bursts out and throws tantrums. A stun breaks a tantrum off and leaves the
// bear dazed and exposed.
local b = import 'boss.libsonnet';
local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local k = import 'skill.libsonnet';

local card = '#c9975c';
local thud = fx.quake('thud', card);
local tantrum = 4, dazedUntil = 7;

m.page('boxBear', [
  // Its swipe is shown 1.4 s before it lands: a squad that stands in the cone's middle and leaves it at once needs
  // a little over a second to take all four heroes out.
  k.attack(2.8, m.windUp(2.1, m.charge('attack2', 0.6, 1.5) + m.ahead(0.1, 'cone', 7.5, 1.4, fx.sweep('swipe', card, 90), 'swing_heavy', [k.damage(), k.act('confuse') + k.given(1)]))) + k.power(1.7),
  k.skill('specialSkill', 6, m.windUp(1.9, m.charge('slam', 0.8, 1.4) + m.circle(0.1, k.randomFoes(1, 13), 3.5, 1.3, thud, 'slam', [k.damage(), k.act('fear') + k.given(0.8), k.impact, k.shake(1.2, 0.4)]))) + k.power(2.2),
  k.skill(
    'phase2Annoying',
    11,
    k.first([k.standStill(tantrum), k.endAfter(tantrum), k.sound('roar'), k.animate('roar')])
    + k.first([k.act('box_bear_weakness') + k.caster + k.given(tantrum), k.act('box_bear_recover') + k.caster + k.given(dazedUntil)])
    + k.at(1, [k.animate('spin', tantrum - 1)])
    + k.first([k.every(0.9, 'stamp', tantrum - 1.2)])
    + k.on('stamp', [k.warning('circle', 7, 0.85, 'thud')])
    + k.on('thud', [k.effect(thud, 1, 7), k.sound('slam'), k.damage() + k.foesThere(6.5) + k.scripted])
    + k.on('OnBoxBearStun', [k.act('box_bear_get_more_dmg') + k.given(dazedUntil, 1.5)])
  ) + k.ready + k.power(1.2) { use: k.nearestFoe(7), row+: { lockOnStart: true } },
  k.skill('phase1BoxOut', 16, m.windUp(
    2.4,
    k.first([k.animate('charge', 1), k.act('change_skill') + k.caster + k.given(-1, 'phase2Annoying', 'phase1BoxOut')])
    + k.at(1, [k.animate('roar') { bossPhaseSelectorIndex: 1 }])
    + m.circle(0, k.caster, 5.5, 1, fx.blast('scraps', card, 'confetti', [card, '#e8cfa0'], 24), 'wood_break', [k.damage(), k.knockback(3), k.act('exile') + k.given(0.8)])
  )),
  // Its entrance: it peeps out of the box with a warning sign, then hides in it.
  b.bossEntrance('boxBear', 'phase1Hide', 1.8, more=k.first([k.act('reduce_damage') + k.caster + k.given(17, 0.3), k.act('debuff_immune') + k.caster + k.given(17)])),
])
+ m.line('boxBear', ['Grrr! This box is MINE!', '으르릉! 이 상자는 내 거야!'])
