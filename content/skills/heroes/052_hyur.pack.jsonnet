local c = import 'cards.libsonnet';
local fx = import 'effects.libsonnet';
local h = import 'hero.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local k = import 'skill.libsonnet';

local glow = ['#fff08a', '#9fb2ff'];
local spark(name, size) = s.model(name, [s.gem([0, 0, 0], 1.5 * size, glow[0]) { glow: true }]) + fx.with([p.wake('sparkle', glow, 20, 0.8 * size)]);
local heal = 2.4, blocks = 2;
local hop = k.thrown(spark('comet', 0.8) + fx.trail('#7f92ff', 1, 0.4), 'land', 9, 2.5, 'HyurNextTarget');
local sparks = { missileMoveSpeed: 11, misslieScale: 0.4, trajectoryCount: 5 };
local shot = fx.shot(spark('spark', 1), '#9fb2ff');

h.page(
  '052_hyur',
  h.ranged(0.6, shot, 'shot_magic', 13, flight='Nearby'),
  h.ultimate(
    11,
    0,
    k.at(h.release, [k.signal('OnFindTarget'), k.sound('star_fall')])
    + k.on('OnNextHealTarget1', [hop])
    // Each later hop starts from the friend before, who has become the skill's target.
    + std.flattenArrays([k.on('OnNextHealTarget' + visit, [hop { createOriginUnitType: 'SkillUseTarget' }]) for visit in [2, 3]])
    + k.on('land', [k.changeTarget, k.strong('heal'), k.act('invincible_shield') + k.given(6, blocks), k.act('mr_up_fix') + k.given(6, 3), k.sound('sparkle')])
    + k.on('land', k.awakened([k.missile(shot, 'hit', sparks, 'Circle_Random', 'Nearby') + k.sender { onlyOnce: false }]))
    + k.on('hit', [k.damage()])
    + k.on('OnNextHealTarget4', [k.end]) + k.on('OnEndSkill', [k.end]),
    length=4,
  ) + k.power(1.5) { use: k.hurtFriend, picks: [k.step('ally'), k.step('inRange', 20)], values+: { heal: { value1: heal } } },
  ['Little Comet', '꼬마 혜성'],
  [
    'A comet seeks out the three most hurt heroes in turn. Each is healed by %s of attack and ignores the next %s hits within 6 s.',
    '혜성이 가장 다친 아군 셋을 차례로 찾아가 공격력의 %s만큼 회복하고, 6초 안에 받는 공격 %s번을 막아 줍니다.',
  ],
  [c.percent(heal), c.number(blocks)],
  [
    h.strongerAttack('bolt', ['Bright Wick', '밝은 심지']),
    h.strongerUltimate('heal', ['Sweet Dreams', '좋은 꿈'], ['healing', '회복량']),
    h.extraShot(['Twin Stars', '쌍둥이별']),
    h.soonerUltimate(['Short Orbit', '짧은 궤도']),
    h.awakening('comet', ['Counting Stars', '별 헤는 밤'], ['Each landing of the comet scatters five homing sparks', '혜성이 내려앉을 때마다 유도 불꽃 다섯 개를 뿌림']),
  ],
)
