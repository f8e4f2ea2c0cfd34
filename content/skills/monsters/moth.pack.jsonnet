// Swoops the last stretch.
local m = import 'monster.libsonnet';
local k = import 'skill.libsonnet';

m.page('moth', [
  m.bite(),
  k.skill('specialSkill', 4, k.first([k.aim, k.animate('dash', 0.5)]) + k.at(0.15, [k.dash(2.5, 0.35), k.act('hide') + k.caster + k.given(0.3)]) + k.at(0.5, [k.end])) + k.ready { use: k.nearestFoe(4) },
])
