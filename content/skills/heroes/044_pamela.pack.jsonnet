local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local p = import 'particles.libsonnet';
local k = import 'skill.libsonnet';

local pink = '#ff9bd8';
local small = p.effect('bubble', [fx.bubble(pink, 2.2)]);
local huge = p.effect('hugeBubble', [p.shockwave(pink + '50', 2, 1.8, 'dot') { sizeOverLife: [[0, 0.1], [0.1, 1], [1, 1]], alphaOverLife: 1 }]) {
  children: [p.effect('skin', [fx.bubble(pink, 2.1) { lifetime: 1.8, sizeOverLife: [[0, 0.1], [0.1, 1.05], [0.3, 0.95], [0.55, 1.02], [0.8, 0.97], [1, 1.15]] }]) { position: [0, 0.35, 0] }],
};
local damage = 3.5, trapped = 1.8;
local bubble = [k.zone({ name: 'centre' }, 'pop', trapped + 0.1, trapped, 1) { raiseOnCreateTrigger: 'trap' }];
local suds = { missileMoveSpeed: 7, misslieScale: 0.7, missileMoveDistance: 12, trajectoryCount: 10, missilePierceCount: 1 };

h.page(
  '044_pamela',
  h.ranged(0.85, fx.shot(small, '#ffe3f5'), 'bubble', 10, k.on('hit', [k.act('moveSpeed_down')]), pierce=1, size=0.6) { values+: { moveSpeed_down: { value1: 0.35, duration: 2 } } },
  h.ultimate(
    10,
    8,
    // The script answers with the size of the foe. Against one of the usual size she puffs up to blow the bubble.
    k.at(h.release, [k.signal('OnStart') + k.target { destroyWithUnitDead: false }, k.sound('bubble')])
    + k.on('OnNormalSize', [k.animate('grow', trapped) + k.me])
    + k.on('OnNormalSize', bubble) + k.on('OnBigSize', bubble)
    + k.on('trap', [k.effect(huge, trapped, k.size), k.act('stun') + k.foesThere(k.size)])
    + k.on('pop', [k.effect(fx.blast('pop', pink, 'bubble', [pink, '#9fe4ff'], 18), 1, k.size), k.sound('pop'), k.damage() + k.foesThere(k.size)])
    + k.at(h.release, k.awakened([k.missile(fx.shot(small, '#ffe3f5'), 'suds', suds, 'Circle', 'Nearby')]))
    + k.on('suds', [k.damage(0.4)]),
    length=h.release + trapped,
  ) + k.power(damage) { params+: { size: 3.5 }, values+: { stun: { duration: trapped } } },
  ['Spring Cleaning', '대청소'],
  ['Traps a foe and those near it in a huge bubble for %s s. It then pops for %s damage.', '적과 그 주변을 커다란 비눗방울에 %s초간 가둔 뒤 터뜨려 %s의 피해를 줍니다.'],
  [c.number(trapped), c.percent(damage)],
  [
    h.strongerAttack('bubble', ['Strong Soap', '독한 비누']),
    h.strongerUltimate('bomb', ['Loud Pop', '요란한 펑']),
    h.extraShot(['Double Wand', '쌍고리 막대']),
    h.widerUltimate(['Deep Breath', '심호흡']),
    h.awakening('broom', ['Bubble Bath', '거품 목욕'], ['The ultimate also sends out ten homing bubbles', '궁극기가 적을 쫓는 비눗방울 열 개를 더 날림']),
  ],
)
