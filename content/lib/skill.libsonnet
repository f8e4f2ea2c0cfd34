// Skills in few words. A unit's page is one call of `page`, which gives its skill files, the templates that they
// show, and its rows and texts:
//
//   k.page('048_lucrecia', [
//     k.attack(0.7, k.at(0.3, [k.missile(cork, 'hit', { missileMoveSpeed: 20 })]) + k.on('hit', [k.damage()])),
//   ])
//
// A node is a plain object with the fields of its SkillNodeData class, so anything can be added to it. A template is
// the path of a shared one or an object with a name; a filter is written where it is used. A number may be
// `k.param('name')`, a parameter of the skill that cards can change. A node that a trigger starts aims at the unit
// which came with that trigger, unless it has a filter; effects, volumes and warnings aimed at the caster stay there.
local node(type, fields) = { '$type': 'SkillNodeData_' + type } + fields;
local shows(field, template) = { template:: template, templateField:: field };
local isParam(value) = std.isObject(value);
local field(value) = if isParam(value) then value else { value: value };
local lasts(seconds) = { playTimeType: 'UseNodeTime' } + (
  if isParam(seconds) then { usePlayTimeLengthParam: true, playTimeLengthParamName: seconds.paramName } else { playTimeLength: seconds }
);
local all(nodes, fields) = [n + fields for n in nodes];
local distinct(list) = std.foldl(function(seen, item) if std.member(seen, item) then seen else seen + [item], list, []);
local linear = [[0, 0], [1, 1]];

{
  local k = self,
  param(name): { useParam: true, paramName: name },
  size: k.param('size'),

  // When nodes start.
  first(nodes): all(nodes, { triggerType: 'SkillStarting' }),
  at(time, nodes): all(nodes, { triggerType: 'AtTime', startTime: time }),
  on(trigger, nodes): all(nodes, { triggerType: 'OnTrigger', startTriggerName: trigger }),
  when(name, operator, value, nodes):
    all(nodes, { condition: 'Param', conditionParamName: name, conditionOperator: operator, conditionValue: std.toString(value) }),
  awakened(nodes): k.when('skillAwakenState', 'Equal', 1, nodes),
  untilAwakened(nodes): k.when('skillAwakenState', 'Equal', 0, nodes),

  // Whom they aim at. A filter is a list of steps, each narrowing what the one before left.
  caster: { nodeTargetType: 'Self' },
  target: { nodeTargetType: 'SkillUseTarget' },
  sender: { nodeTargetType: 'TriggerSender' },
  each(steps): { nodeTargetType: 'SubTargetFilter', filter:: steps },
  step(type, range=null): { filterType: type } + (
    if range == null then {} else if isParam(range) then { isUseSkillParam: true, range1ParamName: range.paramName } else { range1: range }
  ),
  foes: [k.step('enemy')],
  me: k.each([k.step('self')]),
  squad: k.each([k.step('ally')]),
  foesAround(range): k.each(k.foes + [k.step('inRange', range)]),
  // Around the object that came with the trigger.
  foesThere(range): k.each(k.foes + [k.step('inRangeOfGameObject', range)]),
  foesInVolume: k.each(k.foes + [k.step('inColliderObject') { colliderName: 'hit' }]),
  randomFoes(count, range): k.each(k.foes + [k.step('inRange', range), k.step('randomCount') { maxFilterCount: count }]),
  nearestFoe(range): k.foes + [k.step('nearest', range)],
  foeInReach: k.foes + [k.step('nearest', 1) { isFixedRange: false }],
  hurtFriend: [k.step('ally'), k.step('exceptFullHp'), k.step('lowestHp')],

  // The flow of a use.
  end: node('SkillEnd', {}),
  endAfter(seconds): k.end { skillEndType: 'Delay' } + lasts(seconds),
  // Nodes marked `k.asLongAsSender` take their length from the signal that starts them.
  signal(trigger, length=0): node('SendTrigger', { raiseTrigger: trigger }) + (if length == 0 then {} else lasts(length)),
  every(interval, trigger, length): k.signal(trigger, length) { skillTriggerType: 'OnTick', tick: interval },
  asLongAsSender: { playTimeType: 'TriggerSendNodeTime' },
  changeTarget: node('ChangeTarget', { onlyOnce: false }),

  // The caster's body and voice.
  animate(state, seconds=null):
    node('Animation', { aniName: state, transitionDuration: 0.08, onlyOnce: false }) + (if seconds == null then {} else lasts(seconds)),
  face: node('LookAt', { followTarget: true }),
  // Turns once, so that a warning stays where it was drawn.
  aim: node('LookAt', {}),
  sound(name, seconds=1.5): node('Sound', { audioClipPath: 'AudioClip/SFX/' + name, applyBattleSpeed: false, onlyOnce: false }) + lasts(seconds),
  voice: node('Sound', { unitSkillUseRandomVoice: true }),
  tint(type, seconds): node('ChangeColor', { colorType: type, playTimeLength: seconds }),
  // Washes the unit in `color` as strongly as `strength`, until the use ends.
  wash(color, strength): node('ChangeColor', { colorType: 'custom', color: color, curve: [[0, strength], [1, strength]], destroyWithSkillEnd: true } + lasts(999)),
  // Swaps the look of the unit's body; only a second swap puts it back.
  reskin(from, to): node('ChangeMaterial', { beforeMaterialPath: 'Material/' + from, materialPath: 'Material/' + to, destroyWithSkillEnd: true }),
  // Keeps the unit from flinching when it is hit, for the rest of the battle.
  steady: node('AniSetting', { changeHitLayerWeight: true, value1: 0 }),
  // Carries a prop on one of the caster's markers while it lasts.
  prop(template, marker, seconds): node('ObjectOnOff', { controlType: 'CreateDestroy', createOriginType: marker, changeObjectName: 'prop' })
                                   + lasts(seconds) + shows('createObjPrefabPath', template),
  // The burst of a heavy blow on the unit that came with the trigger.
  impact: node('DamageEffect', {}),
  // A shake and a line run their time and show nothing, and a darkening ends at once. To be seen, animate, show an
  // effect, tint, slow the time or play a sound.
  shake(amplitude, seconds): node('CameraShake', { maxAmplitude: amplitude, curve: [[0, 1], [1, 0]], onlyOnce: false }) + lasts(seconds),
  darken(color, seconds): node('ChangeEnvColor', { color: color, curve: [[0, 0], [0.2, 1], [0.8, 1], [1, 0]] }) + lasts(seconds),
  // Heroes only: the battle slows to `scale` for a moment.
  slowTime(scale, seconds): node('TimeScale', { timeScale: scale }) + lasts(seconds),
  // The caster holds the stage until the use ends.
  spotlight(seconds): node('SkillDirecting', {}) + lasts(seconds),
  // Stands where it is for so long, and raises `trigger` as it starts.
  pause(seconds, trigger): node('MoveDirecting', { moveTarget: 'Idle', idleTimeMin: seconds, idleTimeMax: seconds, idleStartRaiseTrigger: trigger }),
  line(key, seconds): node('Dialog', { dialogStringKey: key, showRatio: 1 }) + lasts(seconds),
  hitObject: node('ControlBattleEvent', {}),

  // Actions take their numbers from the skill's `values`, or else from `given`.
  act(kind): node('BattleAction', { battleActionType: kind }),
  given(duration, value1=0, value2=0): {
    overrideSkillValue: { duration: std.toString(duration), value1: std.toString(value1), value2: std.toString(value2) },
  },
  // An action that grows with the parameter "damageMultiplier".
  strong(kind, share=1): k.act(kind) {
    isValueMultiplierParam: true,
    valueMultiplierParamName: 'damageMultiplier',
    [if share != 1 then 'valueMultiplier2']: share,
  },
  damage(share=1): k.strong('damage', share),
  scripted: { excuteOnScript: true },
  // Hands every action of a skill to its script.
  byScript(skill): skill { nodes: [if n['$type'] == 'SkillNodeData_BattleAction' then n + k.scripted else n for n in super.nodes] },
  // Runs only for a hero whose private weapon has a star.
  private: { privateWeapon: true },
  local move(kind, distance, seconds, from) = k.act(kind) + lasts(seconds) + {
    distance: distance,
    battleMoveDirType: from,
    curve: [[0, 0, 2, 2], [1, 1, 0, 0]],
  },
  knockback(distance, from='ToSkillUser'): move('knockback', distance, 0.25, from),
  pull(distance, toward='ToSkillUser'): move('pull_center', distance, 0.2, toward),
  // Thrown away from the caster a moment after the blow, a little off the straight line.
  fling(distance): move('whirl_explosion', distance, 0.4, 'ToSkillUser'),
  dash(distance, seconds): move('pull_center', distance, seconds, 'ToForward') + k.me,
  standStill(seconds): k.act('dash') + k.caster + lasts(seconds) { destroyWithSkillEnd: true },
  summon(unit, count): node('SummonUnit', {
    heroStrId: unit,
    spawnCount: count,
    spawnInterval: 0.12,
    battlePositionPrefabPath: 'Effect/skill/summonRing',
  }),

  // Effects stay where they start: at the feet of the unit they aim at, or on the trigger's object.
  effect(template, seconds=1, scale=1): node('Effect', { makeChild: false, rot: 0, rotType: 'EulerXYZ', scale: field(scale) })
                                        + lasts(seconds) + shows('effectPath', template),
  following: { makeChild: true, rotType: 'LocalEulerXYZ', ignoreBattleObjectPos: true },
  facingForward: { rotType: 'UnitLookDirection' },
  onMarker(marker): { createOriginType: marker, useOriginTrans: true, ignoreBattleObjectPos: true },
  // The hit volume of `k.foesInVolume`, ahead of the caster: 'cone', 'fan' or 'lane', one unit long.
  volume(shape, length): node('Collider', { colliderName: 'hit', makeChild: false, scale: field(length), ignoreBattleObjectPos: true })
                         + k.facingForward + lasts(0) + shows('colliderPath', 'SkillCollider/' + shape),
  // A red shape that fills and then raises its trigger. A 'circle' stays put; the others lie ahead of the caster.
  warning(shape, size, seconds, trigger): node('TargetArea', {
    onlyOnce: false,
    makeChild: shape != 'circle',
    randomOffset: field(0),
    createScale: [size, 1, size],
    playTimeLength: seconds,
    endTrigger: trigger,
    ignoreBattleObjectPos: true,
  }) + shows('prefabPath', 'Effect/skill/warning_' + shape),

  // `options` are those of MissileOption. A missile's scale is the radius within which it hits.
  missile(template, trigger, options, pattern='Target', flight='Straight'):
    local chosen = { missileMoveDistance: 14, missileOffset: 0.6, missileOffsetY: 1, missilePierceCount: 0, missileSpawnInterval: 0.1 } + options;
    node('Missile', {
      destroyWithSkillEnd: false,
      missileDefaultOption: { [name]: field(chosen[name]) for name in std.objectFields(chosen) },
      missileDefaultTrigger: { sendTriggerOnHit: true, sendTriggerOnHitName: trigger },
      missileDefaultScript: { missileSpawnType: pattern, missileObjectType: flight },
    }) + shows('defaultPrefabPath', template),
  livesFor(seconds): { isUseLifeTime: true, missileLifeTime: seconds, missilePierceCount: 999 },
  // Flies from the caster in an arc of that height, and raises its trigger where it lands.
  thrown(template, trigger, speed, height=0, to='ChaseTarget'): node('BattleObject', {
    targetPositionType: to,
    createPos: [0, 1.2, 0.5],
    moveSpeed: speed,
    moveEndWithCol: false,
    posCurve: linear,
    [if height > 0 then 'addOffsetCurveY']: [[0, 0, 4 * height, 4 * height], [1, 0, -4 * height, -4 * height]],
    raiseTrigger: trigger,
  }) + shows('prefabPath', template),
  // Drops out of the sky onto the spot where the trigger's unit stands.
  falling(template, trigger, speed):
    k.thrown(template, trigger, speed, to='FloorPositionOfTarget') { createOriginUnitType: 'TriggerSender', createPos: [2, 14, 2] },
  // Lies where the trigger's unit stands, and raises its trigger so many times.
  zone(template, trigger, seconds, interval, times): node('BattleObject', {
    targetPositionType: 'DontMove',
    createOriginUnitType: 'TriggerSender',
    rotType: 'EulerXYZ',
    playTimeLength: seconds,
    raiseTriggerType: 'Tick',
    raiseTrigger: trigger,
    raiseTriggerTick: interval,
    raiseTriggerTickMaxCount: times,
  }) + shows('prefabPath', template),

  // `values` gives the table values of each kind of action, `params` the parameters, `use` the filter that says
  // whom the skill needs, `picks` the filter that a script reads, and `row` the rest of the skill's row. Of the skills
  // that are ready, a unit takes the last on its page.
  skill(name, cooldown, nodes): {
    name: name,
    nodes: nodes,
    values: {},
    params: { damageMultiplier: 1 },
    use: k.nearestFoe(12),
    picks: [],
    row: { cooldown: cooldown },
  },
  ready: { row+: { canUseSkillOnStart: true } },
  power(share): { values+: { damage: { value1: share } } },
  attack(cooldown, nodes): k.skill('normalAttack', cooldown, nodes) + k.ready + k.power(1) {
    use: k.foeInReach,
    move: k.foes + [k.step('inRangeOfLeader'), k.step('nearest')],
  },
  // Played by the game and never chosen.
  directing(name, nodes): { name: name, nodes: nodes },
  die(effect, scale, sound): k.directing('die', k.first([k.animate('die', 9), k.sound(sound)]) + k.at(0.1, [k.effect(effect, 1.2, scale)]) + k.at(0.8, [k.end])),

  // Rows of what a hero's private weapon gives from its fifth star on: `actions` changes the values of the actions
  // that its private nodes run, `passives` the hero's passives.
  privateWeapon(set, actions, passives={}): {
    ['tables/UnitPrivateSkillValue/%s.json' % set]:
      [{ unitStrId: set, type: 'newValueByCode', battleActionType: kind, star: 's5' } + actions[kind] for kind in std.objectFields(actions)]
      + [{ unitStrId: set, type: 'passive', passiveType: kind, star: 's5' } + passives[kind] for kind in std.objectFields(passives)],
  },

  page(set, skills):
    local pathOf(template) = if std.isString(template) then template else 'Effect/%s/%s' % [set, template.name];
    local tree(type, steps) = steps[0] { targetType: type, [if std.length(steps) > 1 then 'children']: steps[1:] };
    local parameter(name, value) =
      if std.member(['count', 'pierce', 'skillAwakenState'], name) then { name: name, type: 'INT', i: value } else { name: name, type: 'FLOAT', f: value };
    local file(skill) =
      local picks = std.get(skill, 'picks', []), params = std.get(skill, 'params', {});
      local filters = distinct((if picks == [] then [] else [picks]) + [n.filter for n in skill.nodes if 'filter' in n]);
      {
        nodes: [
          n {
            [if 'filter' in n then 'targetFilterIndex']: std.find(n.filter, filters)[0],
            [if 'template' in n then n.templateField]: pathOf(n.template),
          }
          for n in skill.nodes
        ],
        battleTargetFilters: [tree(root[1], skill[root[0]]) for root in [['move', 'findMoveTarget'], ['use', 'findUseSkillTarget']] if root[0] in skill]
                             + [tree('findSkillSubTarget', steps) for steps in filters],
        paramDatas: [parameter(name, params[name]) for name in std.objectFields(params)],
      };
    local templates = std.set([n.template for skill in skills for n in skill.nodes if 'template' in n && !std.isString(n.template)], function(t) t.name);
    local listed = [skill for skill in skills if 'row' in skill];
    { ['SkillSaveData/%s_%s.json' % [set, skill.name]]: file(skill) for skill in skills }
    + { [pathOf(template) + '.json']: template for template in templates }
    + {
      ['tables/SkillData/%s.json' % set]: [{ strId: set + '_' + skill.name, skillSetName: set, skillName: skill.name } + skill.row for skill in listed],
      ['tables/UnitSkillValue/%s.json' % set]: [
        { unitStrId: set, skillId: skill.name, battleActionType: kind } + skill.values[kind]
        for skill in listed
        for kind in std.objectFields(skill.values)
      ],
    },
}
