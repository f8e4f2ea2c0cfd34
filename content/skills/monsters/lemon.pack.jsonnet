local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local juice = s.model('juice', [s.sphere([0, 0, 0], [0.8, 0.8, 1], '#f5ee3a')]) + fx.trail('#f5ee3a', 0.5);

m.page('lemon', [
  k.attack(4, m.windUp(
    1.8,
    k.first([k.animate('attack')]) + k.at(0.3, [m.mark(1.3) + k.target, k.sound('throw', 0.6)])
    + m.onMark(m.lob(juice), 2.2, 1.3, fx.blast('splash', '#f5ee3a', 'drop', ['#f5ee3a', '#ffffff']), 'splat', [k.damage(), k.act('def_down_fix') + k.given(3, 1)])
  )) + k.power(1.2),
])
