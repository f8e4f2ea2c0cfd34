// How each kind of action lasts, stacks and shows, with its badge and its name. Kinds that are not listed cannot be
// used. A row is [kind, badge, English, Korean] and the fields that its group does not give.
local row(style, affect, more={}) = function(entry) {
  // Scripts tell the actions meant for them from plain damage by `uniqueType`.
  strId: entry[0],
  battleActionType: entry[0],
  uniqueType: entry[0],
  buffStyle: style,
  affectType: affect,
  iconKey: entry[1],
  textKey: 'ui.battleAction.' + entry[0],
  name:: entry[2:4],
} + more + (if std.length(entry) > 4 then entry[4] else {});
local group(style, affect, entries, more={}) = std.map(row(style, affect, more), entries);
local share = { value1Notation: 'percent0', defaultValue1: '1' };
local values(v1, v2='', v3='') = { defaultValue1: v1, defaultValue2: v2, defaultValue3: v3 };
local control(ccType=null) = function(entry) row('CC', 'bad', { ccType: if ccType == null then entry[0] else ccType })(entry);

local hits = group('InstantAction', 'bad', [
  ['damage', 'sword', 'Hit', '공격'],
  ['damage2', 'sword', 'Hit', '공격'],
  ['damage3', 'swords', 'Double hit', '연속 공격'],
  ['damage4', 'swords', 'Heavy hit', '강타'],
  ['damage5', 'burst', 'Crushing hit', '분쇄 공격'],
  ['damage_dontKill', 'paw', 'Gentle hit', '봐주기'],
  ['damage_by_left_hp', 'fang', 'Gnaw', '갉아먹기'],
  ['damage_by_max_hp', 'crit', 'Rend', '찢기'],
  ['single_raid_stigma_dmg', 'target', 'Branded blow', '낙인 폭발'],
], share { uniqueType: 'damage', effectKey: 'effect_damage' });

local heals = group('InstantAction', 'good', [
  ['heal', 'heal', 'Heal', '회복'],
  ['heal2', 'heal', 'Heal', '회복'],
  ['heal3', 'heart', 'Big heal', '큰 회복'],
  ['heal4', 'heart', 'Big heal', '큰 회복'],
  ['heal5', 'revive', 'Full heal', '완전 회복'],
], share { effectKey: 'effect_heal' });

local instant =
  group('InstantAction', 'good', [
    ['add_energy', 'bolt', 'Energy', '기력'],
    ['remove_debuff_one', 'clover', 'Cleanse', '정화'],
    ['remove_debuff_all', 'clover', 'Full cleanse', '완전 정화'],
    ['give_immortal_once', 'revive', 'Guardian', '수호'],
    ['remove_all_change_state', 'broom', 'Reset', '초기화'],
  ])
  + group('InstantAction', 'bad', [
    ['energy_burn', 'bolt', 'Energy drain', '기력 흡수', values('0.3')],
    ['remove_buff_one', 'broom', 'Dispel', '해제'],
  ])
  + group('Delay', 'bad', [['damage_delay', 'bomb', 'Delayed blast', '시한 폭발']], share { uniqueType: 'damage' })
  + group('Delay', 'good', [['box_bear_recover', 'box', 'Back to its box', '상자로 돌아감']]);

local buffs = group('Buff', 'good', [
  ['atk_up', 'atk_up', 'Attack up', '공격력 증가', values('0.2')],
  ['atk_up_fix', 'atk_up', 'Attack up', '공격력 증가', values('10')],
  ['def_up', 'def_up', 'Defence up', '방어 증가', values('0.2')],
  ['def_up_fix', 'def_up', 'Defence up', '방어 증가', values('3')],
  ['arm_up', 'arm_up', 'Armour up', '방어력 증가', values('0.2')],
  ['arm_up_fix', 'arm_up', 'Armour up', '방어력 증가', values('3')],
  ['mr_up', 'mr_up', 'Resistance up', '마법 저항 증가', values('0.2')],
  ['mr_up_fix', 'mr_up', 'Resistance up', '마법 저항 증가', values('3')],
  ['atk_up_def_down', 'fire', 'Reckless', '무모함', values('0.3', '0.2')],
  ['atk_up_def_down_fix', 'fire', 'Reckless', '무모함', values('10', '2')],
  ['range_up', 'range', 'Longer reach', '사거리 증가', values('1')],
  ['atk_speed_up', 'haste', 'Haste', '가속', values('0.2')],
  ['lars_atk_speed_up', 'haste', 'Frenzy', '광란', values('0.3')],
  ['dot_heal', 'regen', 'Regeneration', '재생', values('1', '0.1')],
  ['reduce_damage', 'armor', 'Toughness', '단단함', values('0.2')],
  ['heavy_armor', 'armor', 'Heavy armour', '중갑', values('100', '0.5')],
  ['thorns_aura', 'thorns', 'Thorns', '가시', values('0.3', '100')],
  ['babarian', 'fire', 'Frenzy', '광폭화', values('0.3', '0.15')],
  ['shield', 'shield', 'Shield', '보호막', values('1') { effectKey: 'effect_shield' }],
  ['invincible_shield', 'star', 'Guard', '완전 방어', values('1') { effectKey: 'effect_shield' }],
  ['life_steal', 'bat', 'Life steal', '생명력 흡수'],
  ['immortal_hp1', 'revive', 'Unyielding', '불굴'],
  ['cc_immune', 'crown', 'Unstoppable', '저지 불가'],
  ['debuff_immune', 'clover', 'Warded', '보호'],
  ['moveSpeed_down_attack', 'snow', 'Chilling hits', '냉기 공격'],
  ['lockBuff_attack', 'lock', 'Locking hits', '봉인 공격'],
  ['bleed_attack', 'fang', 'Tearing hits', '출혈 공격'],
  ['awake_effect', 'star', 'Awakened', '각성', { effectKey: 'effect_awake' }],
  ['atk_up_add_value', 'atk_up', 'Rallied', '사기 충전'],
  // These change skills. They stand behind cards and phases, which show their own badges.
  ['add_skill_param', '', 'Skill boost', '스킬 강화'],
  ['mul_skill_param', '', 'Skill boost', '스킬 강화'],
  ['set_skill_param', '', 'Skill change', '스킬 변화'],
  ['cooltime_down', '', 'Quicker skill', '스킬 가속'],
  ['cooltime_down_mul', '', 'Quicker skill', '스킬 가속'],
  ['change_skill', '', 'New skill', '스킬 교체'],
  ['unlock_skill', '', 'New skill', '스킬 해제'],
]);

local debuffs = group('Debuff', 'bad', [
  ['atk_down_fix', 'atk_down', 'Attack down', '공격력 감소', values('5')],
  ['def_down', 'def_down', 'Defence down', '방어 감소', values('0.2')],
  ['def_down_fix', 'def_down', 'Defence down', '방어 감소', values('2')],
  ['arm_down', 'arm_down', 'Armour down', '방어력 감소', values('0.2')],
  ['arm_down_fix', 'arm_down', 'Armour down', '방어력 감소', values('2')],
  ['mr_down', 'mr_down', 'Resistance down', '마법 저항 감소', values('0.2')],
  ['mr_down_fix', 'mr_down', 'Resistance down', '마법 저항 감소', values('2')],
  ['moveSpeed_down', 'slow', 'Slowed', '둔화', values('0.3') { effectKey: 'effect_slow' }],
  ['atk_speed_down', 'slow', 'Sluggish', '공격 둔화', values('0.3')],
  ['bleed', 'fang', 'Bleeding', '출혈', values('1', '0.01', '1.1')],
  ['poison', 'poison', 'Poisoned', '중독', values('1', '0.005', '0') { overlapAction: 'AddCount', maxOverlapCount: 5 }],
  ['reduce_heal', 'skull', 'Wounded', '치유 감소', values('0.5')],
  ['lockBuff', 'lock', 'Locked', '봉인'],
  ['box_bear_get_more_dmg', 'def_down', 'Dazed', '멍함', values('1.5')],
  ['single_raid_get_more_dmg', 'target', 'Exposed', '약점 노출', values('1.2')],
  ['single_raid_get_more_dmg_gimmick', 'target', 'Exposed', '약점 노출', values('1.5')],
], { overlapAction: 'ReplaceOnlyTime' });

local controls = std.map(control(), [
                   ['stun', 'stun', 'Stunned', '기절', { effectKey: 'effect_stun' }],
                   ['sleep', 'sleep', 'Asleep', '수면', values('1') { effectKey: 'effect_sleep' }],
                   ['snare', 'snare', 'Rooted', '속박'],
                   ['silence', 'silence', 'Silenced', '침묵', { effectKey: 'effect_silence' }],
                   ['blind', 'eye', 'Blinded', '실명'],
                   ['taunt', 'taunt', 'Taunted', '도발'],
                   ['freeze', 'snow', 'Frozen', '빙결', { effectKey: 'effect_freeze' }],
                   ['time_stop', 'hourglass', 'Time stopped', '시간 정지', { effectKey: 'effect_timeStop' }],
                   ['confuse', 'dizzy', 'Confused', '혼란'],
                   ['charm', 'heart', 'Charmed', '매혹', { effectKey: 'effect_charm' }],
                   ['fear', 'skull', 'Frightened', '공포'],
                   ['exile', 'whirl', 'Banished', '추방'],
                   ['airborne', 'wing', 'Airborne', '에어본'],
                   ['dominate', 'crown', 'Dominated', '지배'],
                   ['whirl_float', 'whirl', 'Swept up', '휩쓸림'],
                   ['whirl_explosion', 'whirl', 'Flung', '날아감'],
                   ['whirl_turn', 'whirl', 'Spinning', '회전'],
                   ['whirl_attach', 'whirl', 'Carried off', '끌려감'],
                   ['hide', '', 'Hidden', '숨음'],
                 ])
                 + [control('run_push')(['runpush', 'boot', 'Run over', '밀려남'])]
                 // A jolt that slows the gauge.
                 + [control('hit01')(['electric_shock', 'bolt', 'Shocked', '감전', values('0.5')])]
                 + group('NoneCCMove', 'bad', [['knockback', '', 'Knocked back', '넉백']], { ccType: 'knockback' })
                 + group('NoneCCMove', 'bad', [['pull_center', '', 'Pulled', '끌어당김']], { ccType: 'pull_center' })
                 // Holds a monster on the spot while it winds up.
                 + group('MoveAction', 'good', [['dash', '', 'Winding up', '준비']], { ccType: 'casting' });

local states = group('ChangeState', 'bad', [
  ['box_bear_weakness', '', 'Tantrum', '떼쓰기'],
  ['single_raid_damage_only_1', 'shield', 'Untouchable', '무적'],
  ['cant_useskill_target_by_ally', '', 'Out of reach', '대상 불가'],
]);

local actions = hits + heals + instant + buffs + debuffs + controls + states;

local flags(type, names) = { strId: type, ccType: type } + { [name]: true for name in names };
local helpless = ['stunAni', 'cantAttack', 'cantSkill', 'cantMove', 'skill1CancelWhenHit', 'skillCancelWhenHit'];
local thrown = helpless + ['isForceMoving'];
local shoved = ['isForceMoving', 'cantMove'];

{
  'tables/BattleActionData.json': actions,
  'tables/BattleActionCCData.json':
    [flags(type, helpless) for type in ['stun', 'sleep', 'whirl_turn']]
    + [flags('freeze', helpless + ['freezeAni']), flags('time_stop', helpless + ['freezeAni', 'stopChargingEnergy'])]
    + [flags(type, thrown) for type in ['whirl_float', 'whirl_explosion', 'whirl_attach', 'airborne']]
    // Held in place, but what it was doing goes on.
    + [flags('dominate', shoved + ['dominated'])]
    + [flags(type, shoved) for type in ['knockback', 'pull_center', 'run_push']]
    + [flags(type, ['cantMove']) for type in ['snare', 'casting']]
    + [
      flags('silence', ['cantSkill', 'skillCancelWhenHit']),
      flags('blind', []),
      flags('taunt', ['taunt']),
      flags('hide', []),
      flags('confuse', ['cantSkill', 'skill1CancelWhenHit']),
      flags('charm', ['charm', 'cantAttack', 'cantSkill']),
      flags('fear', ['fear', 'cantAttack', 'cantSkill', 'skillCancelWhenHit']),
      flags('exile', ['exile', 'cantAttack', 'cantSkill', 'cantMove']),
      flags('hit01', []),
    ],
  'tables/text/battleActions.json': { [action.textKey]: action.name for action in actions },
}
