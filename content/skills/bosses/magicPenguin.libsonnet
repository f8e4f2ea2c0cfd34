// Conjures ice from afar. `fury` is 0 for the conjurer and 1 for the emperor.
local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

function(id, ice, fury)
  local crystal(name, size) = s.model(name, [s.gem([0, 0, 0], [1.2 * size, 1.2 * size, 2.6 * size], ice) { fade: '#ffffff' }]);
  local shatter = fx.blast('shatter', ice, 'shard', [ice, '#ffffff'], 16);
  local chill = [k.damage(), k.act('atk_speed_down')];
  local chilling = { values+: { atk_speed_down: { value1: 0.3, duration: 3 } } };
  // The script remembers each hero that has had an icicle, so the three go to different ones.
  local nextHero = k.each(k.foes + [k.step('exceptByCustomSettingResetOnNoTarget'), k.step('randomCount')]);

  m.page(id, [
    k.attack(2.2, m.windUp(
      1,
      k.first([k.animate('attack')]) + k.at(0.3, [k.sound('shot_magic')])
      + m.shots(0.3, crystal('bolt', 1), 0.5, 7, { missileCount: 2 + fury, missileSpawnInterval: 0.25, missileOffset: 2 })
    )),
    k.skill('iceSummonTripleStrike', 8, m.windUp(
      3.4,
      k.first([k.animate('cast')]) + k.at(0.7, [k.every(0.65, 'choose', 1.5)])
      + k.on('choose', [m.mark(1.2) { raiseOnEndTrigger: 'OnDamage' } + nextHero])
      + m.onMark(k.falling(crystal('icicle', 1.5), 'unheard', 10), 2.6 + 0.4 * fury, 1.2, shatter, 'freeze', chill)
    )) + k.power(1.6) + chilling,
    k.skill('gimmick_1', 12, m.windUp(
      3,
      k.first([k.animate('cast')]) + k.at(0.7, [k.sound('freeze')]) + k.at(1.2, [k.animate('spin', 1.6)])
      + m.rings(0.7, crystal('frost', 1), 8 + 2 * fury, 3 + 4 * fury, chill)
    )) + chilling,
    k.skill('gimmick_2', 20, m.windUp(1.5, k.first([k.animate('roar')]) + m.summons(0.5, 'snowball', 4 + 2 * fury))),
  ])
