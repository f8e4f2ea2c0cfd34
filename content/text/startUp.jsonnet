// What start-up and the title scene may have to say.
{
  'ui.netError.title': ['Notice', '알림'],
  'ui.netError.gotoMarket': [
    'A new version of Velmora is ready.\nPlease update the game to go on.',
    '벨모라의 새 버전이 나왔어요.\n계속하려면 게임을 업데이트해 주세요.',
  ],
  'ui.netError.underMaintenance': [
    'The server is under maintenance.\nPlease come back a little later.',
    '서버 점검 중이에요.\n잠시 후에 다시 접속해 주세요.',
  ],
  'ui.toast.saveFailed': ['Could not save. Is the disk full?', '저장하지 못했어요. 저장 공간을 확인해 주세요.'],
}
