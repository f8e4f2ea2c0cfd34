// The names of the layers, from layer 0 up.
{
  names: [
    'Default',
    'UI',
    'Ground',
    'Effect',
    'Unit',
    'UnitOnUI',
    'Facility',
    'FieldDungeon',
    'PairPlayZone',
    'FacilityReactionArea',
    'SkillBrightUnit',
    'Interaction',
    'InteractionItem',
    'DecoArea',
    'DecoObj',
    'Fog',
    'Petting',
    'AdBird',
    'SkillCollider',
  ],
}
