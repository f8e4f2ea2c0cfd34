local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local cork(size) = [s.cylinder([0, 0, 0], [1.3 * size, 1.8 * size, 1.3 * size], '#d9a05b') { top: 1.25, rot: [90, 0, 0], fade: '#f3cf98' }];
local party = ['#ff5a5f', '#ffd23f', '#3fa9f5', '#6ccb3c', '#ff8fc7'];
local confetti = fx.blast('confetti', '#ffd23f', 'confetti', party, 22);
local damage = 2.5, splash = 0.6;

h.page(
  '048_lucrecia',
  h.ranged(0.65, fx.shot(s.model('cork', cork(1.25)), '#fff0c9'), 'shot_cork', 22, k.awakened(
    k.on('hit', [k.effect(confetti, 0.8, 1.8), k.sound('pop', 0.5), k.damage(splash) + k.foesThere(1.8)])
  )),
  h.ultimate(
    8,
    10,
    k.at(0.6, [k.signal('OnFindTarget')])
    + std.flattenArrays([
      k.at(0.55 + 0.15 * shot, [k.signal('OnCheckShot' + shot)])
      + k.on('OnShot' + shot, [k.thrown(s.model('greatCork', cork(0.8)) + fx.trail('#ffd23f', 0.9), 'burst', 18, 1.5), k.sound('shot_cork')])
      for shot in [1, 2, 3]
    ])
    + k.on('burst', [k.effect(confetti, 1, k.size), k.sound('confetti'), k.damage() + k.foesThere(k.size), k.act('silence') + k.given(2.5) + k.foesThere(k.size)])
  ) + k.power(damage) { params+: { size: 2.6 }, picks: k.foes + [k.step('inRange', 13), k.step('nearest3')] },
  ['Confetti Salute', '색종이 축포'],
  ['Fires great corks at up to three foes. Each bursts into confetti for %s damage.', '최대 세 적에게 커다란 코르크를 쏩니다. 코르크는 색종이로 터지며 %s의 피해를 줍니다.'],
  [c.percent(damage)],
  [
    h.strongerAttack('target', ['Hard Corks', '단단한 코르크']),
    h.strongerUltimate('bomb', ['Extra Powder', '화약 듬뿍']),
    h.extraShot(['Second Barrel', '총열 하나 더']),
    h.widerUltimate(['Grand Parade', '성대한 행진']),
    h.awakening('crown', ['Party Admiral', '파티 제독'], ['Every cork bursts into confetti for %s damage around it' % c.percent(splash), '모든 코르크가 색종이로 터져 주변에 %s의 피해' % c.percent(splash)]),
  ],
)
