// Currencies, items and grades.
local resource(id, name, description) = { ['ui.resourceName.' + id]: name, ['resource.' + id + '.desc']: description };

resource('gold', ['Gold', '골드'], ['Pays for hero levels, with hero EXP.', '영웅 경험치와 함께 영웅의 레벨을 올리는 데 씁니다.'])
+ resource('gem', ['Gems', '보석'], ['Spend them to draw new heroes.', '새로운 영웅을 뽑는 데 씁니다.'])
+ resource('energy', ['Energy', '에너지'], ['Needed to enter the tower. It comes back over time.', '탑에 도전할 때 필요합니다. 시간이 지나면 회복됩니다.'])
+ resource('heroExp', ['Hero EXP', '영웅 경험치'], ['Raises the level of a hero in your team.', '팀에 편성된 영웅의 레벨을 올립니다.'])
+ resource('equipExp', ['Gear EXP', '장비 경험치'], ['Raises the level of a piece of equipment.', '장비의 레벨을 올립니다.'])
+ resource('userExp', ['Player EXP', '플레이어 경험치'], ['Every 100 raises your player level.', '100마다 플레이어 레벨이 오릅니다.'])
+ {
  'invenItem.ticket_sweep_field': ['Sweep Ticket', '소탕권'],
  'invenItem.ticket_sweep_field.desc': [
    'Collects the rewards of your last cleared dungeon without a fight. Refills to 2 every day.',
    '마지막으로 클리어한 던전의 보상을 전투 없이 받습니다. 매일 2장까지 충전됩니다.',
  ],
  'ui.grade.common': ['Common', '일반'],
  'ui.grade.rare': ['Rare', '희귀'],
  'ui.grade.epic': ['Epic', '영웅'],
  'ui.grade.legend': ['Legend', '전설'],
  'ui.grade.awake': ['Awakening', '각성'],
}
