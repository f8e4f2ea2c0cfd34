local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local p = import 'particles.libsonnet';
local k = import 'skill.libsonnet';

local gold = '#ffc531';
local cuts = p.effect('cuts', [p.flash(color, 2.3, 0.25, 'slash') { sizeOverLife: [[0, 0.8], [1, 1]], spin: 500, facing: 'Flat', rotation: [0, 360], shape: 'Cone', angle: 0, speed: 3, drag: 10 } for color in ['#ff7a2b', gold]]);
local blink = p.effect('blink', [p.pillar(gold, 1.8, 4, 0.35), p.sparks([gold, '#ffffff'], 8)]);
local roar = fx.blast('roar', gold, 'star', [gold, '#e2403f'], 20, [p.flash('#ffe9a0', 1.6, 0.5, 'paw') { facing: 'Flat', shape: 'Cone', angle: 0, speed: 1, drag: 10 }]);
local damage = 0.8, slashes = 8, finale = 4;

h.page(
  '036_leo',
  h.melee(1, 'fan', 3.3, fx.sweep('slash', gold, 170), 'swing_heavy') + k.power(1.4),
  h.ultimate(
    9,
    8,
    k.at(0.2, [k.effect(blink), k.sound('blink'), k.signal('OnMoveBack'), k.act('reduce_damage') + k.caster + k.given(1.6, 1)])
    // The blade moves too fast to be seen: only its cuts show until he is back.
    + k.at(0.3, [k.effect(blink), k.signal('OnHideWeapon'), k.every(0.15, 'cut', 0.15 * slashes - 0.1)])
    + k.on('cut', [k.effect(cuts, 0.3, k.size), k.sound('hit_slash', 0.4), k.damage() + k.foesAround(k.size)])
    + k.at(1.5, k.awakened([k.effect(roar, 1, 6), k.sound('roar'), k.damage(finale / damage) + k.foesAround(6), k.knockback(2.5) + k.foesAround(6)]))
    + k.at(1.6, [k.effect(blink), k.sound('blink'), k.signal('OnComeback'), k.signal('OnShowWeapon')]),
    k.animate('flurry', 1.6),
    1.7,
  ) + k.power(damage) { params+: { size: 2.8 } },
  ["Lion's Pounce", '사자의 도약'],
  [
    'Blinks behind a foe, slashes all near him %s times for %s damage, and blinks back. He takes no damage meanwhile.',
    '적의 뒤로 순간이동해 주변을 %s번 베어 각각 %s의 피해를 주고 돌아옵니다. 그동안 피해를 받지 않습니다.',
  ],
  [c.number(slashes), c.percent(damage)],
  [
    h.strongerAttack('sword', ['Royal Steel', '왕가의 강철']),
    h.strongerUltimate('swords', ['Pride', '사자의 긍지']),
    h.longerReach(['Greater Sword', '더 큰 대검']),
    h.widerUltimate(['Wide Domain', '넓은 영토']),
    h.awakening('crown', ['King of Beasts', '백수의 왕'], ['The pounce ends in a roar: %s damage, and foes are thrown back' % c.percent(finale), '도약이 포효로 끝나 %s의 피해를 주고 적을 밀쳐냄' % c.percent(finale)]),
  ],
)
