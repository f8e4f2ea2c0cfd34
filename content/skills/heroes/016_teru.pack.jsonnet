local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local note = s.model('note', [s.group([
  s.sphere([-0.25, -0.6, 0], [1.2, 0.95, 0.7]),
  s.box([0.25, 0.3, 0], [0.25, 1.8, 0.25]),
  s.box([0.6, 1, 0], [0.9, 0.4, 0.25]) { rot: [0, 0, -25] },
], rot=[70, 0, 0]) { color: '#ffcf4a' }]);
local boost = 0.35, seconds = 6, damage = 1.5;
local fanfare = { missileMoveSpeed: 9, misslieScale: 0.7, missilePierceCount: 2, missileMoveDistance: 10, trajectoryCount: k.param('count') };

h.page(
  '016_teru',
  h.ranged(0.75, fx.shot(note, '#5f8ff0'), 'note', 14, pierce=1),
  h.ultimate(
    10,
    8,
    k.at(h.release, [k.sound('fanfare', 2), k.missile(fx.shot(note, '#5f8ff0'), 'hit', fanfare, 'Circle'), k.act('atk_up') + k.squad])
    + k.at(h.release, [k.effect(fx.blessing('rally', 'arrow', ['#ff7a3d', '#ffcf4a'])) + k.following + k.squad] + k.awakened([k.act('atk_speed_up') + k.squad]))
    + k.on('hit', [k.damage()])
    // With his private weapon, nobles get more of the boost that they have just had.
    + k.at(h.release + 0.05, [k.act('atk_up_add_value') + k.squad + k.scripted + k.private])
  ) + k.power(damage) { params+: { count: 8 }, values+: { atk_up: { value1: boost, duration: seconds }, atk_speed_up: { value1: 0.4, duration: seconds } } },
  ['Royal Fanfare', '왕실 팡파르'],
  ["For %s s the squad's attack rises by %s, while a ring of notes deals %s damage.", '%s초간 모든 아군의 공격력이 %s 오르고, 사방으로 퍼지는 음표가 %s의 피해를 줍니다.'],
  [c.number(seconds), c.percent(boost), c.percent(damage)],
  [
    h.strongerAttack('note', ['Fortissimo', '포르티시모']),
    c.card('band', 'common', 2, 'music', ['Full Band', '군악대 총출동'], ['The fanfare has %s more notes', '팡파르 음표 +%s개'], [c.ultimate.more('count', 4)]),
    h.extraShot(['Duet', '이중주']),
    h.soonerUltimate(['Encore', '앙코르']),
    h.awakening('trumpet', ['Quick March', '빠른 행진곡'], ['The fanfare also gives +%s attack speed' % c.percent(0.4), '팡파르가 공격 속도도 %s 올림' % c.percent(0.4)]),
  ],
) + k.privateWeapon('016_teru', { atk_up_add_value: { value1: 0.2 } }, {
  global_max_hp_up_except_bright_churu: { value1: 0.05 },
  global_max_hp_up_only_bright_churu: { value1: 0.1 },
})
