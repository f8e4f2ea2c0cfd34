local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local gold = '#ffe27a';
local star(name, size) = fx.spinning(name, [s.star([0, 0, 0], size, '#ffd23f') { glow: true }], [0, 0, 360], 0.5) + fx.trail(gold, size * 0.5, 0.3) + fx.with([p.wake('sparkle', [gold, '#9fb2ff'], 40, size / 4)]);
local crash = fx.blast('crash', '#ffd23f', 'star', [gold, '#7f92ff', '#ffffff'], 18, [p.pillar('#fff6c2', 0.9, 2.2, 0.4)]);
local damage = 3.8, shield = 2.5, privateShield = 1.5;

h.page(
  '050_arzen',
  h.melee(0.85, 'lane', 4.8, fx.thrust('lance', '#7f92ff'), 'swing') + k.power(1.5),
  h.ultimate(
    11,
    7,
    k.at(0.4, [k.signal('call') + k.target { destroyWithUnitDead: false }, k.sound('star_fall')])
    + k.on('call', [k.falling(star('star', 3.4), 'crash', 26)])
    + k.on('crash', [k.effect(crash, 1, k.size), k.sound('explosion_big', 2), k.damage() + k.foesThere(k.size), k.act('shield') + k.squad])
    // His private weapon's star adds a second shield, of the size that the script reads from it.
    + k.on('crash', [k.act('shield') + k.squad + k.scripted + k.private])
    // Once a battle, when he is badly hurt, his private weapon hardens his armour.
    + k.on('OnPassive', [k.act('def_up') + k.given(8, 0.6), k.effect(fx.blessing('bulwark', 'star', [gold, '#7f92ff'])) + k.following, k.sound('shield')])
    + k.awakened(k.at(1, [k.signal('shower') + k.randomFoes(5, 11)]))
    + k.on('shower', [k.falling(star('starlet', 1.6), 'spark', 22)])
    + k.on('spark', [k.effect(crash, 1, 2), k.sound('explosion'), k.damage(0.5) + k.foesThere(2)])
  ) + k.power(damage) { params+: { size: 3.6 }, values+: { shield: { value1: shield, duration: 6 } } },
  ['Wish Upon a Star', '별똥별의 가호'],
  ['A falling star strikes for %s damage and leaves each hero a shield worth %s of his attack for 6 s.', '별똥별이 떨어져 %s의 피해를 주고, 모든 아군에게 6초간 공격력의 %s만큼 보호막을 줍니다.'],
  [c.percent(damage), c.percent(shield)],
  [
    h.strongerAttack('pierce', ['Star-Forged Lance', '별로 벼린 창']),
    h.strongerUltimate('star', ['Brighter Star', '더 밝은 별']),
    h.longerReach(['Jousting Form', '마상 창술']),
    h.widerUltimate(['Great Crater', '커다란 분화구']),
    h.awakening('comet', ['Meteor Shower', '유성우'], ['Five smaller stars fall on random foes after the first', '작은 별 다섯 개가 무작위 적에게 뒤따라 떨어짐']),
  ],
) + k.privateWeapon('050_arzen', { shield: { value1: shield, value2: privateShield, duration: 6 } }, {
  max_hp_up: { value1: 0.15 },
  def_up_on_low_hp: { value1: 0.3 },
})
