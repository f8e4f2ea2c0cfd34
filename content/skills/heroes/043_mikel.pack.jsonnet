local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local p = import 'particles.libsonnet';
local k = import 'skill.libsonnet';

local rocket = p.effect('rocket', [p.wake('flame', ['#ff7a2b', '#ffd23f'], 60, 1.5, 0.45) { velocity: [0, 2.5, 0], looping: false, duration: 0.35 }]);
local damage = 3.5, bonus = 3.5;

h.page(
  '043_mikel',
  h.melee(0.45, 'cone', 3.1, fx.thrust('jab', '#ff7a2b'), 'punch') + k.power(0.75),
  h.ultimate(
    7,
    5,
    k.at(0.55, [k.volume('lane', k.size) { playTimeLength: 0.2 }] + k.awakened([k.act('stun') + k.foesInVolume]))
    + k.at(0.6, [k.effect(fx.thrust('uppercut', '#ff5a2b'), 0.3, k.size) + k.facingForward, k.effect(rocket) + k.following, k.sound('dash'), k.dash(5, 0.3)])
    + k.at(h.release, [k.sound('explosion'), k.damage() + k.foesInVolume + k.scripted, k.knockback(2) + k.foesInVolume])
    // His private weapon fires up the squad, wild allies most, and keeps the weakest of them from falling once.
    + k.at(h.release, [k.act('atk_up') + k.squad + k.private, k.act('give_immortal_once') + k.each(k.hurtFriend) + k.private])
    + k.at(h.release + 0.05, [k.act('atk_up_add_value') + k.squad + k.scripted + k.private])
    + k.on('OnPassive', [k.act('heal') + k.given(0, 3), k.effect(fx.blessing('secondWind', 'heart', ['#ff7a2b', '#ffd23f'])) + k.following, k.sound('heal')])
  ) { params+: { size: 8 }, values+: { damage: { value1: damage, value2: bonus }, stun: { duration: 1.2 }, atk_up: { value1: 0.15, duration: 6 } } },
  ['Rocket Uppercut', '로켓 어퍼컷'],
  ['Rockets along a line for %s damage. Stunned foes take %s more.', '일직선으로 돌진해 %s의 피해를 줍니다. 기절한 적에게는 %s의 피해를 더 줍니다.'],
  [c.percent(damage), c.percent(bonus)],
  [
    h.strongerAttack('fist', ['Heavy Gloves', '묵직한 글러브']),
    h.strongerUltimate('fire', ['Rocket Fuel', '로켓 연료']),
    h.longerReach(['Footwork', '풋워크']),
    h.widerUltimate(['Long Runway', '긴 활주로']),
    h.awakening('trophy', ['Knockout', '녹아웃'], ['The uppercut stuns first, and so earns its own bonus', '어퍼컷이 적을 먼저 기절시켜 추가 피해까지 줌']),
  ],
) + k.privateWeapon('043_mikel', { atk_up_add_value: { value1: 0.2 } }, { more_energy_on_kill: { value1: 100 } })
