// Rolls yarn at the squad, knits minions, and unravels them under the heroes' feet.
local b = import 'boss.libsonnet';
local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local k = import 'skill.libsonnet';

local teal = '#2fd1c4';
local yarn(name) = fx.spinning(name, fx.yarnBall('#1f8f8a', teal), [360, 0, 0], 0.6);
local moons = k.livesFor(4.5) { missileMoveSpeed: 1.3, misslieScale: 0.9, missileOffset: 5.5, trajectoryCount: 3 };

m.page('equipBoss_dark_cecilia', [
  k.attack(2.2, m.windUp(0.9, k.first([k.animate('attack')]) + k.at(0.3, [k.sound('throw')]) + m.shots(0.3, yarn('yarn'), 0.7, 7, { missileOffset: 2 }))) + k.power(1.4),
  k.skill('specialSkill', 7, m.windUp(
    2,
    m.charge('ultimate', 0.7, 1.3) + k.at(0.1, [k.warning('lane', 13, 1.2, 'unheard')]) + k.at(1.3, [k.sound('roll')])
    + k.first([k.missile(yarn('giantYarn'), 'hit', { missileFirstSpawnTime: 1.3, missileMoveSpeed: 11, misslieScale: 1.6, missileOffsetY: 1.5, missilePierceCount: 999 }, 'Circle')])
    + k.on('hit', [k.damage(), k.knockback(2.5, 'ToBattleObject')])
  )) + k.power(2.2),
  k.skill('ultimateSkill', 16, m.windUp(
    6,
    // The script takes count of each minion that she knits.
    k.first([k.animate('cast')]) + [n + (if n['$type'] == 'SkillNodeData_SummonUnit' then { isRaiseTrigger: true } else {}) for n in m.summons(0.7, 'dustBunny', 6)]
    + k.at(0.7, [k.missile(fx.hostile(yarn('moon')), 'hit', moons, 'Circle', 'Orbit')]) + k.on('hit', [k.damage(0.6)])
    + k.at(4.2, [k.animate('roar')]) + m.circle(4.2, k.randomFoes(2, 15), 2.8, 1.4, fx.blast('unravel', teal, 'streak', [teal, '#ffffff']), 'explosion')
    + k.at(5.6, [k.signal('OnKillSummon')])
  )) + k.power(1.6),
  b.bossEntrance('equipBoss_dark_cecilia'),
])
+ m.line('equipBoss_dark_cecilia', ['Let me knit you a nightmare.', '악몽을 한 땀 한 땀 떠 주지.'])
