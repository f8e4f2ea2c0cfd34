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

  // The entrance of boss `id` as a skill named `name`. It is ready from the start and goes last on the page, so the
  // boss uses it before any other skill once a hero comes within reach. `more` happens as it appears, and `clip` is
  // 'roar' or 'leap'.
  bossEntrance(id, name='entrance', seconds=2, prop=self.sign, more=[], clip='roar'):
    local color = roster.byId[id].color;
    local burst = fx.blast('arrival', color, 'star', [color, '#ffffff'], 28);
    k.skill(name, 9999, m.entrance(id, seconds, prop, k.first([
      k.effect(burst, 1.2, 5) + k.caster,
      $.flash('#fff4d6'),
    ]) + more, clip)) + k.ready,
}
