// The hero tab, the team editor and the hero detail window.
{
  'ui.heroTab.team': ['My Team', '나의 팀'],
  'ui.heroTab.edit': ['Edit Team', '팀 편성'],
  'ui.changeSlot.hint': ['Tap two heroes to swap them.\nLevels stay with the seat.', '두 영웅을 차례로 누르면 자리를 바꿉니다.\n레벨은 자리에 남습니다.'],
  'ui.changeSlot.save': ['Save', '저장'],

  'ui.stat.hp': ['Health', '체력'],
  'ui.stat.atk': ['Attack', '공격력'],
  'ui.stat.arm': ['Armour', '방어력'],
  'ui.stat.mr': ['Resist', '마법 저항'],
  'ui.stat.critical': ['Critical (%)', '치명타 (%)'],
  'ui.stat.power': ['Battle Power', '전투력'],

  'ui.unitDetail.tab.hero': ['Hero', '영웅'],
  'ui.unitDetail.tab.skill': ['Skill', '스킬'],
  'ui.unitDetail.tab.star': ['Stars', '승급'],
  'ui.unitDetail.levelMax': ['Lv.{0}<size=28>/{1}</size>', 'Lv.{0}<size=28>/{1}</size>'],
  'ui.unitDetail.notInSlot': ['In reserve', '대기 중'],
  'ui.unitDetail.notOwned': ['Not owned', '미보유'],
  'ui.unitDetail.joinTeam': ['Add to Team', '팀에 편성'],
  'ui.unitDetail.autoEquip': ['Auto Equip', '자동 장착'],
  'ui.unitDetail.removeAll': ['Remove All', '모두 해제'],
  'ui.unitDetail.star.up': ['Star Up', '승급'],
  'ui.unitDetail.star.max': ['Max Stars', '최고 등급'],
  'ui.unitDetail.star.short': ['Not enough', '영혼석 부족'],
  'ui.unitDetail.none.get': ['Get', '획득'],
  'ui.btn.levelup': ['Level Up', '레벨 업'],
  'ui.unlock.clear': ['Clear {0} to unlock', '{0} 클리어 시 해금'],
  'ui.unitLevelUp.cappedByOtherUnits': [
    'A hero can be at most 10 levels above the lowest of the team. Level up the others first!',
    '팀에서 가장 낮은 영웅보다 10레벨까지만 높아질 수 있어요. 다른 영웅을 먼저 키워 주세요!',
  ],

  'ui.skillInfo.title': ['Ability Cards', '능력 카드'],
  'ui.skillInfo.hint': ['Offered when your squad levels up in battle.', '전투 중 레벨이 오르면 고를 수 있어요.'],
}
