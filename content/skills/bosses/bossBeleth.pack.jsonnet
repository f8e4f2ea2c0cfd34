// The last boss: a bar of soap for every hero, tidal waves, and rings of suds.
local b = import 'boss.libsonnet';
local fx = import 'effects.libsonnet';
local m = import 'monster.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local water = '#35b6ff';
local soap = fx.spinning('soap', [s.roundBox([0, 0, 0], [1.5, 0.7, 1], 0.25, '#ff9bd8')], [360, 0, 0], 0.6);
local wave = s.model('wave', [
  s.capsule([0, -0.1, 0], [1.1, 2.2, 1], water) { rot: [0, 0, 90] },
  s.sphere([0.25, 0.42, 0.25], 0.55, '#ffffff') { mirror: true },
  s.sphere([0.72, 0.32, 0.22], 0.48, '#ffffff') { mirror: true },
]) + fx.with([p.wake('drop', [water, '#ffffff'], 30, 0.4)]);
local suds = s.model('suds', [s.sphere([0, 0, 0], 1.8, '#c9f0ff') { fade: '#ffffff' }]);
local shots = std.range(1, 6);
local crown = s.model('crown', [s.cylinder([0, 0, 0], [0.9, 0.35, 0.9], '#ffd23f'), s.star([0, 0.35, 0], 0.3, '#ff5a8a')]) { position: [0, 0.4, 0] };

m.page('bossBeleth', [
  k.attack(3.2, m.windUp(
    2.7,
    k.first([k.animate('attack2'), k.sound('quack'), k.signal('OnFindTarget')])
    + std.flattenArrays([k.at(0.3 + 0.18 * shot, [k.signal('OnCheckShot' + shot)]) + k.on('OnShot' + shot, [m.mark(1.2)]) for shot in shots])
    + m.onMark(m.lob(soap), 2, 1.2, fx.blast('lather', '#ff9bd8', 'bubble', ['#ff9bd8', '#ffffff']), 'splash', [k.damage(), k.act('sleep') + k.given(1, 1), k.act('energy_burn') + k.given(0, 0.3)])
  )) { picks: k.foes + [k.step('randomCount') { maxFilterCount: 6 }] },
  k.skill('specialSkill', 8, m.windUp(
    2.2,
    m.charge('slam', 0.8, 1.5) + k.at(0.1, [k.warning('lane', 16, 1.4, 'unheard')]) + k.at(1.5, [k.sound('splash')])
    + k.first([k.missile(wave, 'hit', { missileFirstSpawnTime: 1.5, missileMoveSpeed: 12, misslieScale: 2, missileMoveDistance: 16, missilePierceCount: 999 }, 'Circle')])
    + k.on('hit', [k.damage(), k.fling(3), k.impact, k.shake(1.5, 0.5)])
  )) + k.power(2.4),
  k.skill('ultimateSkill', 15, m.windUp(
    4,
    // Gilded and untouchable while it spins, and the bathroom goes dark; one last burst of suds follows.
    k.first([k.animate('roar'), k.sound('roar'), k.reskin('Unit', 'Gilded'), k.act('invincible_shield') + k.caster + k.given(3.9, 2), k.darken('#1a2a4a', 4)])
    + k.at(1.2, [k.animate('spin', 2.6), k.sound('bubble')]) + m.rings(1.2, suds, 9, 7, [k.damage(), k.act('whirl_float') + k.given(0.3)])
    + k.at(3.9, [k.reskin('Gilded', 'Unit'), k.act('damage_delay') + k.given(0.6, 0.2) + k.foesAround(6)])
  )) + k.power(1.1),
  b.bossEntrance('bossBeleth', seconds=2.2, prop=crown, more=k.first([k.act('time_stop') + k.given(1) + k.foesAround(30)])),
])
+ m.line('bossBeleth', ['Bow before the King of Baths! Quack!', '목욕 대왕 앞에 무릎 꿇어라! 꽥!'])
