{
  'ui.pastTime.year': ['{0}y ago', '{0}년 전'],
  'ui.pastTime.month': ['{0}mo ago', '{0}개월 전'],
  'ui.pastTime.day': ['{0}d ago', '{0}일 전'],
  'ui.pastTime.hour': ['{0}h ago', '{0}시간 전'],
  'ui.pastTime.minute': ['{0}m ago', '{0}분 전'],
  'ui.pastTime.second': ['{0}s ago', '{0}초 전'],
}
