// Ability cards. A card is a title, a text and changes; each %s of the text shows the amount of a change, in order.
// Titles and texts are [English, Korean].
local member(kind, values) = {
  battleActionType: kind,
  [if std.length(values) > 0 then 'value1']: std.toString(values[0]),
  [if std.length(values) > 1 then 'value2']: std.toString(values[1]),
  [if std.length(values) > 2 then 'value3']: std.toString(values[2]),
};
// Short enough for a text: 0.12 and not 0.11999999999999999.
local short(number) = if std.isString(number) then number else '%g' % number;

{
  local c = self,
  highlight(text): '<color=#2686FF>%s</color>' % text,
  percent(share): c.highlight('%g%%' % (share * 100)),
  number(value): c.highlight(short(value)),

  // A lasting action on the unit. `shown` is the place of the value that the text names, or the words for it.
  buff(kind, values, shown=1, notation='percent0'): member(kind, std.map(short, values)) + {
    shown:: shown,
    [if std.isNumber(shown) then 'value%dNotation' % shown]: notation,
  },
  local change(skill) = {
    stronger(share): c.buff('add_skill_param', [skill, 'damageMultiplier', share], 3),
    more(name, amount): c.buff('add_skill_param', [skill, name, amount], 3, 'count'),
    wider(share): c.buff('mul_skill_param', [skill, 'size', 1 + share], c.percent(share)),
    sooner(share): c.buff('cooltime_down_mul', [skill, -share], c.percent(share)),
    awake: c.buff('set_skill_param', [skill, 'skillAwakenState', 1], null),
  },
  attack: change('normalAttack'),
  ultimate: change('ultimateSkill'),
  // Happens once, when the card is taken.
  once(action, pickUp, count): member('damage', [pickUp, count]) { abilityActionType: action, shown:: c.number(count) },
  // Makes the first hero that the card is for use the skill of that name, once, as the card is taken.
  useSkill(name): member('damage', [name]) { abilityActionType: 'useSkill', shown:: null },

  card(id, rarity, times, icon, title, text, changes): {
    id: id,
    title: title,
    text: text,
    changes: changes,
    row: { rareType: rarity, appearanceCount: times, iconKey: 'card/' + icon },
  },

  // The rows and texts of some cards. `owner` is what their rows have in common.
  tables(group, owner, cards):
    local idOf(card) = group + '_' + card.id;
    local memberId(card, i) = idOf(card) + '_' + i;
    local places(card) = std.range(0, std.length(card.changes) - 1);
    local amounts(card) = [
      local shown = card.changes[i].shown;
      if std.isNumber(shown) then '[%s.value%d]' % [memberId(card, i), shown] else shown
      for i in places(card)
      if card.changes[i].shown != null
    ];
    {
      ['tables/AbilityData/%s.json' % group]: [
        owner { strId: idOf(card), title: 'ability.title.' + idOf(card), desc: 'ability.desc.' + idOf(card) } + card.row
        for card in cards
      ],
      ['tables/AbilityMemberData/%s.json' % group]: [
        card.changes[i] { strId: memberId(card, i), groupId: idOf(card) }
        for card in cards
        for i in places(card)
      ],
      ['tables/text/cards_%s.json' % group]:
        { ['ability.title.' + idOf(card)]: card.title for card in cards }
        + { ['ability.desc.' + idOf(card)]: [text % amounts(card) for text in card.text] for card in cards },
    },
}
