// Bites ahead, sweeps all round with its tail, and stamps after whoever runs. `pace` scales its warnings.
local b = import 'boss.libsonnet';
local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local k = import 'skill.libsonnet';

function(id, color, pace)
  local quake = fx.quake('quake', color);
  local bite = 1.1 * pace, sweep = 1.5 * pace, stamp = 1.1 * pace;

  m.page(id, [
    k.byScript(k.attack(2.6 * pace, m.windUp(bite + 0.6, m.charge('attack2', 0.6, bite) + m.ahead(0.1, 'cone', 7.5, bite - 0.1, fx.sweep('bite', color, 90), 'chomp'))) + k.power(1.8)),
    k.skill('specialSkill', 7, m.windUp(
      sweep + 0.6,
      k.first([k.animate('charge', sweep)]) + k.at(sweep, [k.animate('spin', 0.4)])
      + m.circle(0, k.caster, 6.5, sweep, fx.sweep('tail', color, 400), 'swing_heavy', [k.damage(), k.knockback(3)])
    )) + k.power(2) { use: k.nearestFoe(6) },
    k.skill('ultimateSkill', 12 * pace, m.windUp(
      1 + 3 * stamp + 0.3,
      k.first([k.animate('roar'), k.sound('roar')]) + k.at(1, [k.every(stamp, 'leap', 2.5 * stamp)])
      + k.on('leap', [k.animate('slam'), k.warning('circle', 3.2, stamp, 'land') + k.randomFoes(1, 15)])
      + k.on('land', [k.effect(quake, 1, 3.2), k.sound('slam'), k.damage() + k.foesThere(2.7)])
    )) + k.power(1.8),
    b.bossEntrance(id),
  ])
