// How each kind of action lasts, stacks and shows. Kinds that are not listed cannot be used.
local rows(style, affect, kinds, more={}) = [
  // Scripts tell the actions meant for them from plain damage by `uniqueType`.
  { strId: kind, battleActionType: kind, uniqueType: kind, buffStyle: style, affectType: affect } + more
  for kind in kinds
];
local buff(kind, icon, more={}) = rows('Buff', 'good', [kind], { iconKey: icon } + more);
local debuff(kind, icon, more={}) = rows('Debuff', 'bad', [kind], { iconKey: icon, overlapAction: 'ReplaceOnlyTime' } + more);
local control(kind, more={}) = rows('CC', 'bad', [kind], { ccType: kind } + more);
local share = { value1Notation: 'percent0', defaultValue1: '1' };

local actions =
  rows('InstantAction', 'bad', ['damage', 'damage2', 'damage3', 'damage_dontKill', 'damage_by_left_hp', 'damage_by_max_hp'], share { uniqueType: 'damage', effectKey: 'effect_damage' })
  + rows('Delay', 'bad', ['damage_delay'], share { uniqueType: 'damage' })
  + rows('InstantAction', 'good', ['heal'], share { effectKey: 'effect_heal' })
  + rows('InstantAction', 'good', ['add_energy', 'remove_debuff_one', 'remove_debuff_all', 'give_immortal_once', 'remove_all_change_state', 'atk_up_add_value'])
  + rows('InstantAction', 'bad', ['energy_burn', 'remove_buff_one'])

  + buff('atk_up', 'atk_up') + buff('def_up', 'def_up') + buff('atk_speed_up', 'haste') + buff('dot_heal', 'regen')
  + buff('reduce_damage', 'armor') + buff('thorns_aura', 'thorns') + buff('babarian', 'fire')
  + buff('shield', 'shield', { effectKey: 'effect_shield' }) + buff('invincible_shield', 'star', { effectKey: 'effect_shield' })
  + buff('awake_effect', '', { effectKey: 'effect_awake' })
  + rows('Buff', 'good', [
    'add_skill_param',
    'mul_skill_param',
    'set_skill_param',
    'cooltime_down',
    'cooltime_down_mul',
    'change_skill',
    'unlock_skill',
    'range_up',
    'heavy_armor',
    'cc_immune',
    'debuff_immune',
    'immortal_hp1',
    'moveSpeed_down_attack',
    'bleed_attack',
  ])

  + debuff('moveSpeed_down', '', { effectKey: 'effect_slow' }) + debuff('bleed', 'fang') + debuff('def_down', 'def_down')
  + debuff('atk_speed_down', 'slow') + debuff('reduce_heal', 'skull') + debuff('box_bear_get_more_dmg', 'def_down')
  + debuff('poison', 'poison', { overlapAction: 'AddCount', maxOverlapCount: 5 })

  + control('stun', { effectKey: 'effect_stun' }) + control('sleep', { iconKey: 'sleep' }) + control('snare', { iconKey: 'snare' })
  + control('silence', { iconKey: 'silence' }) + control('blind', { iconKey: 'eye' }) + control('taunt', { iconKey: 'taunt' })
  + control('whirl_float') + control('whirl_explosion') + control('whirl_turn') + control('hide')
  + rows('NoneCCMove', 'bad', ['knockback'], { ccType: 'knockback' }) + rows('NoneCCMove', 'bad', ['pull_center'], { ccType: 'pull_center' })
  // Holds a monster on the spot while it winds up.
  + rows('MoveAction', 'good', ['dash'], { ccType: 'casting' })

  + rows('ChangeState', 'bad', ['box_bear_weakness']) + rows('Delay', 'good', ['box_bear_recover']);

local flags(type, names) = { strId: type, ccType: type } + { [name]: true for name in names };
local helpless = ['stunAni', 'cantAttack', 'cantSkill', 'cantMove', 'skill1CancelWhenHit', 'skillCancelWhenHit'];
local shoved = ['isForceMoving', 'cantMove'];

{
  'tables/BattleActionData.json': actions,
  'tables/BattleActionCCData.json':
    [flags(type, helpless) for type in ['stun', 'sleep', 'whirl_turn']]
    + [flags(type, helpless + ['isForceMoving']) for type in ['whirl_float', 'whirl_explosion']]
    + [flags(type, shoved) for type in ['knockback', 'pull_center']]
    + [flags(type, ['cantMove']) for type in ['snare', 'casting']]
    + [flags('silence', ['cantSkill', 'skillCancelWhenHit']), flags('blind', []), flags('taunt', ['taunt']), flags('hide', [])],
}
