// The things that lie about on a battlefield, and what each of them gives.
local difficulty = import 'difficulty.libsonnet';

local on(trigger, action, values=[]) =
  { triggerType: trigger, interactType: action } + { ['value' + (i + 1)]: std.toString(values[i]) for i in std.range(0, std.length(values) - 1) };
local sound(trigger, name) = on(trigger, 'play_sound', [name]);

// A drop that no hero has come near for `patience` seconds flies to one from anywhere.
local drop(patience, triggers) = {
  row: { interactionType: 'magnet', interactionValue: std.toString(patience), lifeTime: 40, collisonRadius: 0.9, sizeRadius: 0.8 },
  triggers: triggers,
};
local paid(price, triggers) = {
  row: { interactionType: 'contect', interactionValue: std.toString(price), collisonRadius: 2, destroyType: 'sink' },
  triggers: [sound('onFinish', 'chest_open')] + triggers,
};
// Heroes shoot at what allows skills, and walk up to chop down what does not.
local breakable(hits, allowsSkills, triggers) = {
  row: { interactionType: 'hit', interactionValue: std.toString(hits), isCanUseSkill: allowsSkills, collisonRadius: 0.9, destroyType: 'sink' },
  triggers: [on('onHit', 'play_shake'), sound('onHit', 'wood_hit'), sound('onFinish', 'wood_break')] + triggers,
};
local spill(trigger, id, count) = on(trigger, 'spawn_Interactable', [id, count, 0.4]);
local lasting(seconds) = { row+: { lifeTime: seconds } };

local things = {
  // The battle gives a monster's experience drops their value itself.
  exp: drop(4, []),
  coin: drop(4, [on('onFinish', 'add_gold', [difficulty.coinValue]), sound('onFinish', 'pickup_coin')]),
  catnip: drop(2, [on('onFinish', 'add_exp', [4]), sound('onFinish', 'pickup_exp')]),

  // A wave waits for the gift, so it must not stay for ever.
  gift: paid(0, [on('onFinish', 'pick_random', ['ability_unit'])]) + lasting(30),
  chest: paid(difficulty.chestPrice, [on('onFinish', 'pick_random', ['ability_common'])]),
  roulette: paid(difficulty.roulettePrice, [on('onFinish', 'give_roulette', ['ability_unit', 1, 4])]),

  pot: breakable(3, true, [spill('onFinish', 'coin', 2), spill('onFinish', 'catnip', 1)]),
  coinTree: breakable(8, false, [spill('onHit', 'coin', 1), spill('onFinish', 'coin', 5)]),
};

{
  'tables/BattleInteractableData.json': [
    { strId: id, prefabPath: id, [if things[id].triggers != [] then 'interactGroupId']: id } + things[id].row
    for id in std.objectFields(things)
  ],
  'tables/BattleInteractGroupData.json': [{ groupId: id } + trigger for id in std.objectFields(things) for trigger in things[id].triggers],
}
