local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local k = import 'skill.libsonnet';

m.page('tinCan', [
  k.attack(3, m.windUp(1.4, k.first([k.animate('slam')]) + m.circle(0, k.caster, 3.2, 0.8, fx.quake('stomp', '#6f87c9'), 'slam', [k.damage(), k.act('snare') + k.given(1), k.act('atk_down_fix') + k.given(3, 3)]))) + k.power(1.5),
])
