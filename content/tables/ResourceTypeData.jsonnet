local kind(name, values, icon='resource') = {
  resourceType: name,
  userAssetType: 'none',
  iconPathType: icon,
  countShowType: if values == ['d'] then 'numberFormat' else 'integer',
  useAsDouble: values == ['d'],
} + { ['valueType' + (i + 1)]: values[i] for i in std.range(0, std.length(values) - 1) };

[kind(name, ['d']) for name in ['userExp', 'gold', 'heroExp', 'equipExp']] + [
  kind('gem', ['i']),
  kind('energy', ['i']),
  kind('soulStone', ['s', 'i'], 'soulStone'),
  kind('equipment', ['s', 'i'], 'equipment'),
  kind('invenItem', ['s', 'i'], 'itemData'),
  kind('unit', ['s', 'i', 'a'], 'unit'),
]
