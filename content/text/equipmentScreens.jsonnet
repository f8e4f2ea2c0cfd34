// The equipment windows and the inventory.
{
  'ui.equip': ['Equip', '장착'],
  'ui.change': ['Change', '교체'],
  'ui.unequip': ['Take Off', '해제'],
  'ui.selectEquip.title': ['Choose Gear', '장비 선택'],
  'ui.selectEquip.current': ['Equipped', '장착 중'],
  'ui.selectEquip.empty': ['Nothing else fits this slot.\nWin gear in the dungeons!', '이 칸에 맞는 다른 장비가 없어요.\n던전에서 장비를 얻어 보세요!'],
  'ui.equipInfo.title': ['Gear', '장비 정보'],

  'ui.equip.levelUp.title': ['Level Up Gear', '장비 강화'],
  'ui.equip.levelUp.maxLevel': ['Highest level reached!', '최고 레벨입니다!'],
  'ui.equip.levelUp.noExp': ['You need more Gear EXP.', '장비 경험치가 부족합니다.'],

  'ui.equipDisassemble.title': ['Dismantle Gear', '장비 분해'],
  'ui.equipDisassemble.execute': ['Dismantle', '분해'],
  'ui.equipDisassemble.hint': ['Gear EXP from the selected pieces', '선택한 장비에서 얻는 장비 경험치'],
  'ui.equipDisassemble.tiers': ['Tiers', '티어'],
  'ui.equipDisassemble.selectAll': ['Select All', '모두 선택'],
  'ui.equipDisassemble.deselectAll': ['Clear', '선택 해제'],
  'ui.equipDisassemble.empty': ['No spare gear to choose from.', '고를 수 있는 장비가 없어요.'],
  'ui.equipReset.title': ['Reset Gear', '장비 초기화'],
  'ui.equipReset.hint': ['Pieces go back to level 1 and return their EXP', '장비가 1레벨로 돌아가고 경험치를 돌려받습니다'],
  'ui.equipReset.nothingSelected': ['Select the gear to reset.', '초기화할 장비를 선택하세요.'],
  'ui.deco.item.manage.reset': ['Reset', '초기화'],
  'ui.popup.error.required_connection': ['This needs a connection to the server.', '서버 연결이 필요한 기능입니다.'],

  'ui.inventory.title': ['Bag', '가방'],
  'ui.inventory.all': ['All', '전체'],
  'ui.inventory.equip': ['Gear', '장비'],
  'ui.inventory.item': ['Items', '아이템'],
  'ui.inventory.empty': ['Nothing in here but cat hair.', '고양이 털밖에 없네요.'],
}
