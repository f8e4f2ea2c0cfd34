// The monsters that simply run at the squad.
local m = import 'monster.libsonnet';
local k = import 'skill.libsonnet';

m.page('dustBunny', [m.bite()])
+ m.page('pea', [m.bite()])
+ m.page('sauceSlime', [m.bite()])
+ m.page('windupMouse', [m.bite([k.act('electric_shock') + k.given(1, 0.5)]) { row+: { cooldown: 1.2 } }])
+ m.page('snowball', [m.bite([k.act('atk_speed_down'), k.act('moveSpeed_down')]) {
  values+: { atk_speed_down: { value1: 0.3, duration: 2.5 }, moveSpeed_down: { value1: 0.3, duration: 2.5 } },
}])
