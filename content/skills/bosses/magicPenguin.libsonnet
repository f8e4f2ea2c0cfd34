// Conjures ice from afar. `fury` is 0 for the conjurer and 1 for the emperor.
local b = import 'boss.libsonnet';
local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

function(id, ice, fury)
  local crystal(name, size) = s.model(name, [s.gem([0, 0, 0], [1.2 * size, 1.2 * size, 2.6 * size], ice) { fade: '#ffffff' }]);
  local shatter = fx.blast('shatter', ice, 'shard', [ice, '#ffffff'], 16);
  local chill = [k.damage(), k.act('atk_speed_down')];
  local once = { onlyOnce: true };
  local nova = 7 + fury, guard = 7, guards = 3 + fury;
  local enraged = fx.blessing('fury', 'arrow', ['#ff5a5a', ice]);
  local snowballs = k.each([k.step('ally'), k.step('exceptSelf')]) { makeChild: true, destroyWithUnitDead: true };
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
    // Frost nova: a wide circle round the penguin fills, and whoever is still in it when it bursts is frozen and
    // makes the penguin furious.
    k.skill('gimmick_1', 12, m.windUp(
      3.6,
      k.first([k.animate('charge', 2.6), k.sound('warning')]) + k.at(2.6, [k.animate('spin', 0.8)])
      + m.circle(0.1, k.caster, nova, 2.5, fx.blast('nova', ice, 'shard', [ice, '#ffffff'], 30), 'freeze', [k.damage() { raiseTrigger: 'OnGimmickFailed' }], 'nova')
      + k.on('OnGimmickFailed', [k.act('freeze')])
      + k.on('OnGimmickFailed', [n + k.me + once for n in [k.act('atk_up'), k.effect(enraged, 1.2, 2) + k.following, k.sound('roar')]])
    )) + k.power(1.2) { values+: { freeze: { duration: 2.5 }, atk_up: { value1: 0.4, duration: 10 } } },
    // Snow guard: it calls snowballs and channels. A ring fills under each one, and every snowball that still stands
    // when its ring is full heals the penguin as it thaws; the first also sets off a blizzard over the whole floor.
    k.skill('gimmick_2', 20, m.windUp(
      guard + 0.6,
      k.first([k.animate('roar')]) + m.summons(0.5, 'snowball', guards)
      + k.at(0.7 + 0.12 * guards, [k.animate('cast', guard), k.warning('circle', 1.8, guard - 0.9 - 0.12 * guards, 'thaw') + snowballs])
      + k.on('thaw', [k.act('heal') + k.me + k.given(0, 2) { raiseTrigger: 'OnGimmickFailed' }])
      + k.on('OnGimmickFailed', [n + once for n in [
        k.effect(fx.blast('blizzard', ice, 'shard', [ice, '#ffffff'], 40), 1.5, 14) + k.me,
        k.sound('freeze') + k.me,
        k.damage() + k.foesAround(40),
        k.act('atk_speed_down') + k.foesAround(40),
      ]])
    )) + k.power(2.2) + chilling,
    b.bossEntrance(id, clip='leap'),
  ])
