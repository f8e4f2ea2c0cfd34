local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local p = import 'particles.libsonnet';
local k = import 'skill.libsonnet';

local blast = fx.sweep('blast', '#d6337f', 80) + fx.with([p.burst('puff', ['#c9c2d0', '#ffffff'], 10, 1.5, 0.14) { shape: 'Sphere', velocity: [0, 0, 1.4] }]);

m.page('vacuum', [
  k.attack(3.5, m.windUp(1.8, m.charge('attack', 0.3, 1.2) + m.ahead(0.1, 'cone', 7, 1.1, blast, 'vacuum', [k.damage(), k.knockback(2), k.act('dominate') + k.given(0.3), k.act('mr_down_fix') + k.given(3, 1)]))) + k.power(1.6),
])
