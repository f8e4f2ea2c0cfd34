// What the pages of monsters and bosses have in common. Whatever hits hard is marked on the ground first.
local fx = import 'effects.libsonnet';
local roster = import 'roster.libsonnet';
local k = import 'skill.libsonnet';

// A warning is a little wider than what it hits, because a hit also counts the width of the hero.
local within(radius) = radius - 0.5;

{
  local m = self,
  // Stands still and turns to the target once. The nodes are timed from the start of the use.
  windUp(length, nodes): k.first([k.aim, k.standStill(length)]) + nodes + k.at(length, [k.end]),
  // Trembles until `state` has to begin for its blow, which comes `lead` into it, to land at `time`.
  charge(state, lead, time): k.first([k.animate('charge', time - lead)]) + k.at(time - lead, [k.animate(state)]),

  // A small bite on top of the harm that its touch does.
  bite(more=[]):
    local victim = k.each(k.foeInReach);
    k.attack(2, k.first([k.animate('attack')]) + k.at(0.3, [n + victim for n in [k.damage()] + more]) + k.at(0.7, [k.end])) + k.power(0.5),

  // These strike `seconds` after the warning appears. `id` tells the triggers of several in one skill apart.
  local landing(id, radius, effect, sound, hits) = k.on(id, [k.effect(effect, 1, radius), k.sound(sound)] + [n + k.foesThere(within(radius)) for n in hits]),
  circle(time, where, radius, seconds, effect, sound, hits=[k.damage()], id='circle'):
    k.at(time, [k.warning('circle', radius, seconds, id) + where]) + landing(id, radius, effect, sound, hits),
  ahead(time, shape, length, seconds, effect, sound, hits=[k.damage()]):
    k.at(time, [k.warning(shape, length, seconds, 'ahead')])
    + k.on('ahead', [k.volume(shape, within(length)), k.effect(effect, 0.8, length) + k.facingForward, k.sound(sound)] + [n + k.foesInVolume for n in hits]),
  // Each 'mark' puts a circle under its unit, and `flight` lands there as the circle fills. `mark` raises one.
  mark(seconds): k.signal('mark', seconds) { destroyWithUnitDead: false },
  onMark(flight, radius, seconds, effect, sound, hits=[k.damage()]):
    k.on('mark', [k.warning('circle', radius, seconds, 'land') + k.sender { destroyWithUnitDead: false }, flight + k.asLongAsSender])
    + landing('land', radius, effect, sound, hits),
  lob(template): k.thrown(template, 'unheard', 10, 4, 'FloorPositionOfTarget'),
  // Slow missiles that can be dodged, aimed at the nearest hero or fired all round.
  shots(time, template, radius, speed, options={}, pattern='Target', hits=[k.damage()]):
    k.at(time, [k.missile(fx.hostile(template), 'hit', { misslieScale: radius, missileMoveSpeed: speed, missileOffsetY: 0.8 } + options, pattern)])
    + k.on('hit', hits),
  rings(time, template, count, volleys, hits=[k.damage()]):
    m.shots(time, template, 0.5, 5.5, { trajectoryCount: count, missileCount: volleys, missileSpawnInterval: 0.7, missileOffset: 2 }, 'Circle', hits),
  // A boss's first moment on the field: it holds the stage and roars with `prop` over its head, and never flinches
  // from then on. Its line (a Dialog node) and the shake (CameraShake) run their time and show nothing, and the
  // darkening (ChangeEnvColor) ends at its first step: no words appear, the camera keeps still and the field keeps its
  // colours. What is seen and heard is an animation clip, an Effect burst, a ChangeColor flash and a Sound. `clip` is
  // its roar or its leap, and `more` happens as it appears.
  entrance(id, seconds, prop, more=[], clip='roar'): m.windUp(seconds, k.first([
    k.steady,
    k.spotlight(seconds),
    k.pause(seconds, 'OnStartIdle'),
    k.line(m.lineOf(id), seconds),
    k.animate(clip),
    k.sound('roar'),
    k.prop(prop, 'UITop', seconds),
    k.darken('#202040', seconds),
  ]) + k.on('OnStartIdle', [k.shake(0.8, 0.5)]) + more),
  lineOf(id): 'ui.boss.line.' + id,
  // The words of its entrance, [English, Korean].
  line(id, words): { ['tables/text/line_%s.json' % id]: { [m.lineOf(id)]: words } },
  summons(time, unit, count): k.at(time, [k.summon(unit, count), k.effect('Effect/skill/summon', 1, 3), k.sound('summon')]),

  page(id, skills):
    local unit = roster.byId[id];
    k.page(id, skills + [
      if 'role' in unit
      then k.die(fx.poof(unit.color), unit.radius * 1.6, 'monster_die')
      else k.die('Effect/skill/bossDown', 5, 'boss_die'),
    ]),
}
