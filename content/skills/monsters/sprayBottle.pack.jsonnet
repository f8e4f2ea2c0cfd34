local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

m.page('sprayBottle', [
  k.attack(3, m.windUp(0.8, k.first([k.animate('attack')]) + m.shots(0.3, s.model('drop', fx.drop('#35b6ff')), 0.4, 5.5, hits=[k.damage(), k.act('arm_down_fix') + k.given(2, 1)]) + k.at(0.3, [k.sound('shot_water', 0.6)]))),
])
