// Lunges along a line, and drinks from whoever stays near him.
local b = import 'boss.libsonnet';
local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local violet = '#8a3ff0';

m.page('equipBoss_dark_tepes', [
  k.byScript(k.attack(2.2, m.windUp(1.4, m.charge('attack', 0.3, 1) + m.ahead(0.1, 'lane', 10, 0.9, fx.thrust('rapier', violet), 'hit_slash'))) + k.power(1.8)),
  k.skill('specialSkill', 7, m.windUp(1.8, k.first([k.animate('cast')]) + k.at(0.7, [k.sound('bats')]) + m.rings(0.7, s.model('bat', fx.bat(violet)), 9, 2))),
  k.skill('ultimateSkill', 13, m.windUp(
    3.8,
    m.charge('ultimate', 0.7, 1.6) + k.first([k.warning('circle', 7.5, 1.6, 'storm'), k.sound('warning')])
    + k.on('storm', [k.every(0.4, 'bite', 1.7), k.sound('bats', 2), k.effect(fx.batStorm('bats', '#3a1a5e', violet, 2), 2, 7.5)])
    + k.on('bite', [k.damage() + k.foesAround(7) + k.scripted])
    + k.at(3.6, [k.act('heal') + k.caster + k.scripted])
  )) + k.power(0.6) { use: k.nearestFoe(7), values+: { heal: { value1: 1.5 } } },
  b.bossEntrance('equipBoss_dark_tepes'),
])
+ m.line('equipBoss_dark_tepes', ['Your strength… I shall drink it all.', '너희의 힘… 남김없이 마셔 주마.'])
