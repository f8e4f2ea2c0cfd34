// Floods the floor with sauce. `fury` is 0 for the copper pot and 1 for its angrier twin.
local b = import 'boss.libsonnet';
local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

function(id, sauce, fury)
  local splat = fx.blast('splat', sauce, 'drop', [sauce, '#ffe15a']);
  local blob = s.model('blob', [s.sphere([0, 0, 0], 1.3, sauce)]) + fx.trail(sauce, 0.9);
  local radius = 2.6 + 0.6 * fury, seconds = 3;
  // It spreads for a second before it first burns.
  local puddle = fx.animated('puddle', [s.model('body', [s.disc([0, 0.04, 0], 2 * radius, sauce + 'c8'), s.ring([0, 0.05, 0], 2 * radius, 0.92, fx.danger)], s.materials.glass)], seconds, [
    fx.track('body', 'scale', [[0, 0.2], [0.9, 1], [seconds - 0.4, 1], [seconds, 0]]),
  ]) + fx.with([p.aura('bubble', ['#ffe9c9'], 6, radius * 0.8, 0.7, 0.6)]);

  m.page(id, [
    k.attack(2.6, m.windUp(1.6, k.first([k.animate('attack')]) + k.at(0.3, [m.mark(1.1) + k.target]) + m.onMark(m.lob(blob), 2.4, 1.1, splat, 'splat'))) + k.power(1.5),
    // The pot goes on pouring while the puddle spreads; the script scalds each hero in it once.
    k.skill('saucePour', 8 - fury, m.windUp(
      seconds + 0.6,
      k.first([k.animate('attack2')]) + k.at(0.6, [k.signal('pour') + k.randomFoes(1 + fury, 14), k.sound('splash')])
      + k.on('pour', [k.zone(puddle, 'burn', seconds, 0.25, 4 * seconds - 1)])
      + k.on('burn', [k.damage() + k.foesThere(radius - 0.5) + k.scripted { raiseTrigger: 'OnDamage' }, k.act('moveSpeed_down') + k.foesThere(radius - 0.5)])
    )) + k.power(2.4) { values+: { moveSpeed_down: { value1: 0.4, duration: 1 } } },
    // The circles overlap, but the script lets each hero be hit only once.
    k.skill('sauceSlime', 13 - fury, m.windUp(
      2.6,
      k.first([k.animate('cast')]) + m.summons(0.7, 'sauceSlime', 4 + 2 * fury) + k.at(0.7, [m.mark(1.4) + k.randomFoes(3, 14)])
      + m.onMark(m.lob(blob), 2.6, 1.4, splat, 'splat', [k.damage() + k.scripted { raiseTrigger: 'OnDamage' }])
    )) + k.power(1.2),
    b.bossEntrance(id),
  ])
