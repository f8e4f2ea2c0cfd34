// Every piece of equipment: ten tiers of material, each made into four pieces for each of the five classes.
// Saves hold a piece's row number, so this order must never change; new tiers go at the end.

local tier(color, english, korean) = { color: color, name: [english, korean] };

{
  tiers: [
    tier('#c99a62', 'Cardboard', '골판지'),
    tier('#f29bb8', 'Woollen', '털실'),
    tier('#a9b7c4', 'Tin', '양철'),
    tier('#e08a4a', 'Copper', '구리'),
    tier('#5fc46a', 'Catnip', '캣닢'),
    tier('#5aaef2', 'Porcelain', '도자기'),
    tier('#ffd23f', 'Golden', '황금'),
    tier('#f2564b', 'Ruby', '루비'),
    tier('#a96bf0', 'Moonlit', '달빛'),
    tier('#6ff0e0', 'Nine Lives', '아홉 목숨'),
  ],
  classes: ['tanker', 'meleeAttacker', 'rangedAttacker', 'supporter', 'healer'],
  slots: ['weapon', 'armor', 'helmet', 'shoes'],

  // By class, in the order of `slots`.
  nouns: {
    tanker: [['Hammer', '망치'], ['Breastplate', '흉갑'], ['Helm', '투구'], ['Greaves', '각반']],
    meleeAttacker: [['Sword', '검'], ['Jerkin', '조끼'], ['Headband', '머리띠'], ['Sneakers', '운동화']],
    rangedAttacker: [['Bow', '활'], ['Cloak', '망토'], ['Feather Cap', '깃털 모자'], ['Boots', '장화']],
    supporter: [['Bell', '종'], ['Tailcoat', '연미복'], ['Top Hat', '신사 모자'], ['Dancing Shoes', '무도화']],
    healer: [['Staff', '지팡이'], ['Robe', '로브'], ['Circlet', '머리 장식'], ['Slippers', '슬리퍼']],
  },

  id(tier, slot, class): 't%d_%s_%s' % [tier, slot, class],

  pieces: [
    {
      local material = $.tiers[tier - 1],
      local noun = $.nouns[class][slot],
      id: $.id(tier, self.slot, class),
      tier: tier,
      class: class,
      slot: $.slots[slot],
      color: material.color,
      name: [material.name[language] + ' ' + noun[language] for language in [0, 1]],
    }
    for tier in std.range(1, std.length($.tiers))
    for class in $.classes
    for slot in std.range(0, std.length($.slots) - 1)
  ],
}
