// The first boss: slow, and every blow is marked long before it lands.
local b = import 'boss.libsonnet';
local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local straw = '#e8c46a';

m.page('tutorialCat', [
  // Each swipe shakes a dust bunny out of its fur, which the script notes.
  k.attack(3, m.windUp(2, m.charge('attack', 0.3, 1.5) + m.ahead(0.1, 'fan', 6.5, 1.4, fx.sweep('swing', straw, 170), 'swing_heavy')
                          + k.at(1.6, [k.summon('dustBunny', 1) { isRaiseTrigger: true, createPos: [0, 0, -1.5] }, k.sound('summon')]))) + k.power(1.6),
  k.skill('specialSkill', 7, m.windUp(2.2, m.charge('slam', 0.8, 1.7) + m.circle(0.1, k.target, 3.2, 1.6, fx.quake('slam', straw), 'slam'))) + k.power(2),
  k.skill('ultimateSkill', 14, m.windUp(
    2.4,
    k.first([k.animate('roar'), k.sound('roar')]) + k.at(1, [k.animate('spin', 1.2)])
    + m.rings(1.2, fx.spinning('fluff', [s.sphere([0.4, 0, 0], 1.2, '#fff6e0') { around: 3 }], [0, 360, 0], 0.6), 7, 1)
  )),
  b.bossEntrance('tutorialCat'),
])
+ m.line('tutorialCat', ['En garde! Show me what you have learnt!', '자, 덤벼라! 수련의 성과를 보여 봐라!'])
