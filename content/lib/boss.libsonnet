// How a boss arrives. Its entrance is the first skill that it uses, and a single still of it must tell the player
// that the boss is here: it roars in a flash of light, with a burst at its feet and a sign over its head. A foe
// cannot slow the battle, so the boss stands still instead while it lasts.
local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local roster = import 'roster.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local alarm = '#e8413a';
local flashTime = 0.7;

{
  // The red mark of alarm that a boss shows unless it has a prop of its own.
  sign: s.model('sign', [s.roundBox([0, 0.5, 0], [0.25, 0.7, 0.2], 0.1, alarm), s.sphere([0, 0, 0], 0.16, alarm)]) { position: [0, 0.6, 0] },

  // Lights the caster up in `color` and lets it fade; the curve runs in seconds.
  flash(color): k.tint('custom', flashTime) + k.caster { color: color, curve: [[0, 0], [0.08, 0.85], [flashTime, 0]] },

  // The entrance of boss `id` as a skill named `name`, which it uses as soon as a hero is within `reach`: no nearer
  // than its other skills ask for, so that it comes first. `more` happens as it appears.
  bossEntrance(id, name='entrance', seconds=2, prop=self.sign, reach=12, more=[]):
    local color = roster.byId[id].color;
    local burst = fx.blast('arrival', color, 'star', [color, '#ffffff'], 28);
    k.skill(name, 9999, m.entrance(id, seconds, prop, k.first([
      k.effect(burst, 1.2, 5) + k.caster,
      $.flash('#fff4d6'),
    ]) + more)) + k.ready { use: k.nearestFoe(reach), entrance:: true },

  // A boss's page. The camera frames a boss beside the squad, but only so far off: a skill that would look for a
  // hero further away waits until the boss has come within `reach`, so that its warning is seen.
  page(id, skills, reach=8):
    m.page(id, [if !std.get(s, 'entrance', false, inc_hidden=true) && std.get(s, 'use') == k.nearestFoe(12) then s { use: k.nearestFoe(reach) } else s for s in skills]),
}
