// The cards for the whole squad, and which kind of card each level of a battle offers.
local c = import 'cards.libsonnet';

local only(fields) = { row+: fields };
local gift(targetType) = only({ activeCondition: 'never', targetType: targetType });

local cards = [
  c.card('claws', 'common', 5, 'sword', ['Sharp Claws', '날카로운 발톱'], ['Attack +%s and +%s', '공격력 +%s, 추가로 +%s'], [c.buff('atk_up', [0.15]), c.buff('atk_up_fix', [5], 1, 'count')]),
  c.card('zoomies', 'common', 5, 'haste', ['Zoomies', '우다다'], ['Attack speed +%s', '공격 속도 +%s'], [c.buff('lars_atk_speed_up', [0.15])]),
  c.card('coat', 'common', 4, 'armor', ['Winter Coat', '겨울털'], ['Damage taken -%s, defence +%s', '받는 피해 -%s, 방어 +%s'], [c.buff('reduce_damage', [0.12]), c.buff('def_up_fix', [1], 1, 'count')]),
  c.card('showOff', 'common', 4, 'star', ['Show-Off', '뽐내기'], ['Ultimate damage and healing +%s', '궁극기 피해와 회복량 +%s'], [c.ultimate.stronger(0.25)]),
  c.card('stretch', 'common', 3, 'grow', ['Big Stretch', '기지개'], ['Attack area and shot size +%s, reach +%s', '기본 공격 범위와 탄 크기 +%s, 사거리 +%s'], [c.attack.wider(0.2), c.buff('range_up', [0.3], 1, 'decimal1')]),
  c.card('purr', 'rare', 3, 'regen', ['Healing Purr', '골골송'], ['Heals %s of attack every 2 s, resistance +%s', '2초마다 공격력의 %s만큼 회복, 마법 저항 +%s'], [c.buff('dot_heal', [2, 0.2], 2), c.buff('mr_up_fix', [2], 1, 'count')]),
  c.card('nap', 'rare', 3, 'clock', ['Power Nap', '꿀잠'], ['Ultimate cooldown -%s', '궁극기 재사용 시간 -%s'], [c.ultimate.sooner(0.12)]),
  c.card('bristle', 'rare', 2, 'thorns', ['Bristling Fur', '곤두선 털'], ['Returns %s of physical damage to the attacker, armour +%s', '받은 물리 피해의 %s를 되돌려 줌, 방어력 +%s'], [c.buff('thorns_aura', [1.5, 999999]), c.buff('arm_up_fix', [2], 1, 'count')]),
  c.card('coldPaws', 'rare', 1, 'snow', ['Cold Paws', '차가운 젤리'], ['Hits that are not critical slow foes by %s for 2 s', '치명타가 아닌 공격이 적을 2초간 %s 감속'], [c.buff('moveSpeed_down_attack', [2, 0.35], 2)]),
  c.card('loaf', 'rare', 2, 'paw', ['Loaf Mode', '식빵 굽기'], ['After standing still for 3 s: attack +%s', '3초간 가만히 있으면 공격력 +%s'], [c.buff('atk_up', [0.4])])
  + only({ activeCondition: 'standing', showIcon: true }),
  c.card('skewer', 'rare', 2, 'pierce', ['Fish Skewer', '생선 꼬치'], ['Attack shots hit %s more foe', '기본 공격 탄이 적 %s명을 더 맞힘'], [c.attack.more('pierce', 1)]),
  c.card('treat', 'rare', 2, 'fish', ['Secret Treat', '몰래 간식'], ['The least trained hero gains %s cards', '레벨이 가장 낮은 영웅이 카드 %s장을 획득'], [c.once('giveUnitAbility', 'ability_unit', 2)])
  + gift('lowestLevel'),
  // Only the hero that uses it strikes, so the card names that one.
  c.card('whirlwind', 'rare', 3, 'whirlwind', ['Whirlwind', '회오리바람'], [
    'The leading hero spins, striking nearby foes for ' + c.highlight('50%%') + ' again and again. Its kills give ' + c.highlight('1.5×') + ' experience',
    '선두 영웅이 회전하며 주변 적에게 ' + c.highlight('50%%') + '의 피해를 연달아 줍니다. 이때 쓰러진 적의 경험치 ' + c.highlight('1.5배'),
  ], [c.useSkill('share_battle_whirlwind')]) + gift('leader'),
  c.card('scratch', 'epic', 1, 'fang', ['Deep Scratch', '깊은 할큄'], ['Hits that are not critical make foes bleed for 3 s and take %s more damage', '치명타가 아닌 공격이 3초간 출혈을 일으켜 받는 피해 +%s'], [c.buff('bleed_attack', [3, 0.004, 1.25], c.percent(0.25))]),
  c.card('catnip', 'epic', 2, 'fire', ['Catnip Frenzy', '캣닢 폭주'], ['Attack +%s and +%s, but damage taken +' + c.highlight('15%%') + ' and defence -' + c.highlight('1'), '공격력 +%s, 추가로 +%s, 대신 받는 피해 +' + c.highlight('15%%') + ', 방어 -' + c.highlight('1')], [c.buff('babarian', [0.5, 0.15]), c.buff('atk_up_def_down_fix', [5, 1], 1, 'count')]),
  c.card('twins', 'epic', 1, 'arrows', ['Double Trouble', '두 배로 말썽'], ['Ranged attacks fire %s more shot', '원거리 기본 공격 발사 수 +%s'], [c.attack.more('count', 1)]),
  // Shows off a hero at the top level before the first boss. It is its own condition, so no draw ever brings it.
  c.card('feast', 'epic', 1, 'trophy', ["Captain's Feast", '대장의 만찬'], ['The leading hero gains %s cards', '선두 영웅이 카드 %s장을 획득'], [
    c.once('giveUnitAbility', 'ability_unit', 4) { shown:: c.number(7) },
    c.once('giveUnitAbility', 'ability_unit', 3) { shown:: null },
  ]) + gift('leader') + only({ openCondition: 'shared_feast', openConditionCount: 1 }),
];

// The pick-up of each level from the first; the last stands for all later ones.
local hero = 'ability_unit', shared = 'ability_common';
local rounds(count) = std.flattenArrays(std.repeat([[hero, shared, hero]], count));
local groups = {
  tutorial: ['tutorial_ability', hero, hero, shared],
  firstBoss: [shared, 'unit_other', 'tutorial_ability', hero, shared, hero],
  early: [hero, shared, hero, 'unit_other'] + rounds(4) + [shared],
  standard: rounds(10) + [shared],
};
local rarities = { common: 55, rare: 32, epic: 13, awake: 45 };

c.tables('shared', { abilityType: 'common', targetType: 'all' }, cards) + {
  'tables/BattlePickUpData.json': [
    { strId: type, battlePickUpType: type, rareGroup: 'default' }
    for type in [hero, shared, 'unit_my', 'unit_other', 'tutorial_ability']
  ],
  'tables/BattlePickUpByLevelData.json': [
    { groupId: group, level: level, battlePickUpId: groups[group][level - 1] }
    for group in std.objectFields(groups)
    for level in std.range(1, std.length(groups[group]))
  ],
  'tables/RewardRareData.json': [{ rareGroup: 'default', rareType: type, percent: rarities[type] } for type in std.objectFields(rarities)],
  'tables/TutorialAbilityData.json': [
    { stageId: 'stage_0001', level: 1, abilityStrId_0: '048_lucrecia_attack', abilityStrId_1: '048_lucrecia_awake', abilityStrId_2: '048_lucrecia_ultimate' },
    { stageId: 'stage_0004', level: 3, abilityStrId_0: 'shared_feast' },
  ],
}
