// The patrol, the tower map and the shop tab.
{
  'ui.patrol.title': ['Patrol', '순찰'],
  'ui.patrol.time.give': ['{0}/min', '{0}/분'],
  'ui.patrol.time.limit': ['Up to {0} hours', '최대 {0}시간'],
  'ui.patrol.fast.get': ['Quick Patrol', '빠른 순찰'],
  'ui.patrol.collect': ['Collect', '받기'],
  'ui.patrol.gathered': ['Gathered so far', '지금까지 모은 보상'],
  'ui.patrol.empty': ['The squad has just set out.\nThey bring something every minute.', '방금 순찰을 떠났습니다.\n1분마다 보상을 모아 옵니다.'],
  'ui.tower.title': ['Catnip Tower', '캣닢 타워'],
  'ui.shop.title': ['Special Stages', '특별 스테이지'],
  'ui.shop.practice': ['Practice', '연습'],
  'ui.shop.expedition': ['Expedition', '원정'],
  'ui.shop.challenge': ['Challenge', '도전'],
  'ui.shop.bot': ['Sparring', '모의전'],
}
