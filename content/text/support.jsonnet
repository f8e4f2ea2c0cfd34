// The support window: its mails, and its questions with their answers.
local questions(category, entries) = {
  ['ui.btn.customer.support.%s.%s%d' % [category, part[0], i + 1]]: entries[i][part[1]]
  for i in std.range(0, std.length(entries) - 1)
  for part in [['', 'question'], ['detail.', 'answer']]
};

{
  'ui.support.title': ['Support', '고객 센터'],
  'ui.support.back': ['Back', '뒤로'],
  'ui.support.questions': ['Common questions', '자주 묻는 질문'],
  'ui.support.qna_account': ['Account', '계정'],
  'ui.support.qna_payment': ['Gems and payments', '보석과 결제'],
  'ui.support.qna_violation': ['Fair play', '운영 정책'],
  'ui.support.mail': ['Write to us', '메일로 문의하기'],
  'ui.support.report': ['Report a problem', '오류 제보'],
  'ui.support.payment': ['Ask about a payment', '결제 문의'],
  'ui.support.total_support': ['Ask about your account', '계정 문의'],
  'ui.support.violation.text': [
    'Please play fair: no altered game files, no trading of accounts and no offensive nicknames.\n\nIf you find a fault that can be abused, tell us with "Report a problem".',
    '게임 파일 변조, 계정 거래, 불쾌감을 주는 닉네임은 허용되지 않아요.\n\n악용될 수 있는 오류를 찾으셨다면 "오류 제보"로 알려 주세요.',
  ],

  'mail.bugreport.subject': ['[{0}] Problem report', '[{0}] 오류 제보'],
  'mail.bugreport.body': ['What happened, and what were you doing just before?\n\n', '어떤 상황에서 어떤 문제가 생겼는지 적어 주세요.\n\n'],
  'mail.payment.subject': ['[{0}] Payment question', '[{0}] 결제 문의'],
  'mail.payment.body': ['Please give the date, the amount and your question.\n\n', '날짜, 금액과 문의 내용을 적어 주세요.\n\n'],
  'mail.account.subject': ['[{0}] Account question', '[{0}] 계정 문의'],
  'mail.account.body': ['How can we help with your account?\n\n', '계정에 관해 궁금한 점을 적어 주세요.\n\n'],
} + questions('account', [
  {
    question: ['Where is my progress saved?', '진행 상황은 어디에 저장되나요?'],
    answer: [
      "On this device, after every change. You never have to save by hand.\n\nRemoving the game's data also removes your progress.",
      '바뀔 때마다 이 기기에 자동으로 저장돼요.\n\n게임 데이터를 지우면 진행 상황도 함께 사라져요.',
    ],
  },
  {
    question: ['Where do I find my player ID?', '회원 번호는 어디서 확인하나요?'],
    answer: [
      'Open Settings, then Info, and tap Player ID to see and copy it.\n\nThe mails that you send from here already include it.',
      '설정의 정보 탭에서 회원 번호를 누르면 확인하고 복사할 수 있어요.\n\n여기서 보내는 메일에는 자동으로 들어가요.',
    ],
  },
  {
    question: ['How do I link my account?', '계정은 어떻게 연동하나요?'],
    answer: ['While you are logged in online, open Settings, then Info, and tap the service to link.', '온라인으로 로그인한 뒤 설정의 정보 탭에서 연동할 서비스를 눌러 주세요.'],
  },
  {
    question: ['How do I delete my account?', '계정은 어떻게 삭제하나요?'],
    answer: [
      'Open Settings, then Info, and tap Delete Account.\n\nA deleted account cannot be restored: the next start begins a new game.',
      '설정의 정보 탭에서 계정 삭제를 눌러 주세요.\n\n삭제한 계정은 복구할 수 없고, 다음 실행 때 처음부터 시작해요.',
    ],
  },
  {
    question: ['How do I log out?', '로그아웃은 어떻게 하나요?'],
    answer: ['While you are logged in online, open Settings, then Info, and tap Log Out.', '온라인으로 로그인한 뒤 설정의 정보 탭에서 로그아웃을 눌러 주세요.'],
  },
  {
    question: ['Can I change my server?', '서버를 바꿀 수 있나요?'],
    answer: ['Yes. Open Settings, then Info, and tap Change server. It holds from the next start.', '설정의 정보 탭에서 서버 변경을 눌러 주세요. 다음 실행부터 적용돼요.'],
  },
]) + questions('payment', [
  {
    question: ['Does anything cost real money?', '유료 상품이 있나요?'],
    answer: ['No. Every hero and every piece of gear is earned by playing.', '아니요. 모든 영웅과 장비는 플레이로 얻을 수 있어요.'],
  },
  {
    question: ['How do I get gems?', '보석은 어떻게 얻나요?'],
    answer: ['Climb the tower and claim its rewards. Some coupons hold gems, too.', '탑을 오르고 보상을 받아 보세요. 보석이 들어 있는 쿠폰도 있어요.'],
  },
  {
    question: ['I drew a hero that I already have.', '이미 있는 영웅이 또 나왔어요.'],
    answer: ["Nothing is lost: it turns into 20 of that hero's soul stones, which raise its stars.", '그 영웅의 영혼석 20개로 바뀌어요. 영혼석으로 별을 올릴 수 있어요.'],
  },
  {
    question: ['The game closed during a draw.', '뽑기 도중에 게임이 꺼졌어요.'],
    answer: ['A draw is saved before its show begins, so your heroes are waiting in the hero tab.', '뽑기 결과는 연출이 시작되기 전에 저장돼요. 영웅 탭에서 확인해 주세요.'],
  },
  {
    question: ['My coupon does not work.', '쿠폰을 쓸 수 없어요.'],
    answer: [
      'Type the code exactly, with its capitals and without spaces around it. Each coupon works once for an account.',
      '대소문자를 구분하고 앞뒤 공백 없이 입력해 주세요. 쿠폰은 계정마다 한 번만 쓸 수 있어요.',
    ],
  },
  {
    question: ['I see a charge that I do not know.', '모르는 결제 내역이 있어요.'],
    answer: ['Write to us with "Ask about a payment", and give the date and the amount. We will look into it.', '"결제 문의"로 날짜와 금액을 보내 주시면 확인해 드릴게요.'],
  },
])
