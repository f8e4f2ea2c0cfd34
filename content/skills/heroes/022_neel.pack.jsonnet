local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local seconds = 4, heal = 0.4;
local rain = {
  name: 'rain',
  children: [
    fx.sprouting('cloud', [s.sphere([0, 0.2, 0], [1.4, 0.9, 1.1], '#ffffff'), s.sphere([0.7, 0.05, 0], 0.8, '#e8f6ff') { mirror: true }], seconds)
    + fx.with([p.aura('drop', ['#ffffff', '#8fe3c4'], 12, 0.8, 0.4, 0, 0.55) { gravity: 22, sizeOverLife: 1 }]) { position: [0, 4.2, 0] },
  ],
};

h.page(
  '022_neel',
  h.ranged(0.85, fx.shot(s.model('milk', fx.drop('#ffffff')), '#ffffff', p.wake('drop', ['#ffffff'], 12, 0.7)), 'shot_water', 15, pierce=1) + k.power(1.1),
  h.ultimate(
    11,
    0,
    k.at(h.release, [k.sound('heal'), k.effect(rain, seconds) + k.following + k.squad, k.strong('dot_heal') + k.squad, k.act('cc_immune') + k.given(3) + k.squad])
    + k.at(h.release, k.awakened([k.act('remove_debuff_all') + k.squad, k.act('atk_speed_up') + k.squad]))
  ) { use: k.hurtFriend, values+: { dot_heal: { value1: 0.5, value2: heal, duration: seconds + 0.05 }, atk_speed_up: { value1: 0.5, duration: 6 } } },
  ['Warm Milk Shower', '따끈 우유 소나기'],
  ['Warm milk rains on the squad for %s s, healing each hero by %s of attack twice a second.', '%s초간 따뜻한 우유 비가 내려 0.5초마다 모든 아군을 공격력의 %s만큼 회복합니다.'],
  [c.number(seconds), c.percent(heal)],
  [
    h.strongerAttack('drop', ['Full Cream', '진한 우유']),
    h.strongerUltimate('milk', ['Honey Spoon', '꿀 한 숟갈'], ['healing', '회복량']),
    h.extraShot(['Spare Bottle', '여분의 젖병']),
    h.soonerUltimate(['Night Shift', '야간 근무']),
    h.awakening('heart', ['Coffee Milk', '커피 우유'], ['The shower washes off debuffs and gives +%s attack speed for 6 s' % c.percent(0.5), '소나기가 약화 효과를 씻고 6초간 공격 속도 +%s' % c.percent(0.5)]),
  ],
)
