local roster = import 'roster.libsonnet';

[{ strId: 'ticket_sweep_field', iconName: 'invenItem.ticket_sweep_field', itemGrade: 'rare', maxCount: 99, itemOrder: 0 }]
+ std.mapWithIndex(function(index, hero) {
  strId: 'soulStone_' + hero.id,
  itemType: 'stone',
  iconName: 'soulStone.' + self.strId,
  itemGrade: hero.grade,
  maxCount: 9999,
  itemOrder: index + 1,
}, roster.heroes)
