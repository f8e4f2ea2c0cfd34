// All that is said in the tutorials. A dialog is where its balloon stands and a list of lines; [brackets] stress a word.
local speaker(hero, side) = function(english, korean) { iconName: hero, portraitPosition: side, text:: [english, korean] };
local lucrecia = speaker('048_lucrecia', 'left');
local nepe = speaker('013_nepe', 'right');
local neel = speaker('022_neel', 'right');
local cecilia = speaker('005_cecilia', 'right');

local top = { baseUI: 'top' }, middle = { baseUI: 'center' }, bottom = { baseUI: 'bottom' }, lowest = { baseUI: 'leftBottom' };
// For lines about something that must stay in plain sight.
local bright = { darkBack: false };
local dialog(place, lines) = [place + line for line in lines];

local dialogs = {
  // Floor 1
  battle_control_0: dialog(bottom, [
    lucrecia("There you are! I'm Captain Lucrecia, and this is the [Catnip Tower].", '왔구나! 난 루크레시아 대장, 여기는 [캣닢 타워]야.'),
    lucrecia('Everything we cats ever chased has come alive in here. Even the dust bunnies!', '우리가 쫓아다니던 것들이 여기서 전부 살아났어. 먼지 뭉치까지!'),
    lucrecia('[Drag anywhere] to lead me. Leave the shooting to me!', '[화면을 끌어서] 날 이끌어 줘. 쏘는 건 내게 맡기고!'),
  ]),
  battle_control_1: dialog(bottom + bright, [
    lucrecia('Purrfect! Beaten foes drop [experience]. Fill the [bar at the top] to earn a card.', '완벽해! 적을 물리치면 [경험치]가 나와. [위쪽 막대]를 채우면 카드를 받아.'),
  ]),
  battle_control_2: dialog(lowest + bright, [
    lucrecia("Cards make us stronger until the battle ends. Ooh, an [Awakening] card! Let's take it!", '카드는 전투가 끝날 때까지 힘이 돼. 우와, [각성] 카드다! 저걸 고르자!'),
  ]),

  // Floor 2
  battle_control_2_0: dialog(bottom, [
    nepe('Nepe, reporting with pot lid! Where you lead, the [whole squad] follows.', '냄비뚜껑 들고 네페 도착! 이끄는 대로 [모두 함께] 따라갈게요.'),
    lucrecia("Our [ultimates] fire by themselves. Just keep moving, and don't get surrounded!", '[궁극기]는 알아서 나가. 둘러싸이지 않게 계속 움직이기만 해!'),
  ]),

  pickup_tutorial_0: dialog(middle, [
    neel("Hello! I'm Neel, the medic. Three cats are too few for such a tall tower...", '안녕하세요! 의무병 닐이에요. 이 높은 탑을 셋이서 오르긴 힘들겠어요…'),
    lucrecia('Then we need friends. And where do you find cats? In [boxes], of course!', '그럼 친구를 모아야지. 고양이는 어디에 있다? 당연히 [상자] 속이지!'),
  ]),
  pickup_tutorial_1: dialog(middle, [
    lucrecia('Boxes cost gems, but your first [ten are on me]. Go on, open them!', '상자를 열려면 보석이 들지만, [첫 열 개는 내가 쏠게]. 어서 열어 봐!'),
  ]),

  position_tutorial_0: dialog(middle, [
    cecilia('What a lovely nap that was. Cecilia, yarn witch. Is there room in your [team]?', '상자에서 잘 잤다. 난 털실 마녀 세실리아. [팀]에 내 자리도 있을까?'),
  ]),
  position_tutorial_1: dialog(bottom + bright, [
    lucrecia("The three at the top are our [team]. Let's change who comes along.", '위에 있는 셋이 우리 [팀]이야. 함께 갈 친구를 바꿔 보자.'),
  ]),
  position_tutorial_2: dialog(bottom + bright, [
    neel('She can have my seat. Tap [me], then tap [Cecilia], and we trade places.', '제 자리를 드릴게요. [저]를 누른 다음 [세실리아]를 누르면 서로 바뀌어요.'),
  ]),
  position_tutorial_3: dialog(bottom + bright, [
    lucrecia('[Levels stay with the seat], so swap as often as you like. Now save the team!', '[레벨은 자리에 남으니까] 마음껏 바꿔도 돼. 이제 팀을 저장하자!'),
  ]),
  position_tutorial_4: dialog(middle, [
    cecilia('My needles are itching. Back to the [tower]!', '뜨개바늘이 근질근질한걸. [탑]으로 돌아가자!'),
  ]),

  // Floor 3
  battle_control_3_0: dialog(bottom + bright, [
    nepe("Look, a present! [Walk up to it] and let's see what's inside.", '저기 봐요, 선물이에요! [가까이 가서] 뭐가 들었는지 열어 봐요.'),
  ]),
  battle_control_3_1: dialog(bottom, [
    lucrecia('The tower is full of treats. Smash [pots] for gold, and spend it on [chests] further up.', '탑에는 보물이 가득해. [항아리]를 깨서 모은 골드로 위층의 [보물 상자]를 열 수 있어.'),
    nepe('Uh-oh, the peas heard us. Here they come!', '이런, 완두콩들이 들었나 봐요. 몰려와요!'),
  ]),

  // Floor 4
  battle_control_4_0: dialog(lowest + bright, [
    lucrecia('These are [shared cards], made for the whole squad. Pick any you like!', '이건 [공용 카드]야. 한 명이 아니라 팀 모두를 위한 거지. 마음대로 골라!'),
  ]),

  levelMax_tutorial_0: dialog(middle, [
    lucrecia('This hero has reached the [top level] for this battle. From now on, hero cards go to the others!', '이 영웅은 이번 전투의 [최고 레벨]이 됐어. 이제 영웅 카드는 다른 친구들 차례야!'),
  ]),

  clear_reward_tutorial_0: dialog(middle, [
    nepe('Three floors already! The village has sent us [rewards].', '벌써 세 층이나 올랐어요! 마을에서 [돌파 보상]을 보냈대요.'),
  ]),
  clear_reward_tutorial_1: dialog(lowest + bright, [
    nepe("There's one for [every floor] we clear, with [energy] for the next battle. Take them all!", '[한 층마다] 하나씩 받아요. 다음 전투에 쓸 [에너지]도 들었으니 모두 받아요!'),
  ]),

  levelup_tutorial_0: dialog(middle, [
    lucrecia("Something big is waiting upstairs. Let's [level up] before we meet it.", '위층에 커다란 녀석이 있나 봐. 만나기 전에 [레벨]을 올리자.'),
  ]),
  levelup_tutorial_1: dialog(bottom + bright, [
    lucrecia('Tap a hero for a closer look. Start with the one in the middle!', '영웅을 누르면 자세히 볼 수 있어. 가운데부터 볼까?'),
  ]),
  levelup_tutorial_2: dialog(middle + bright, [
    neel('A level costs [gold] and [hero experience]. Unlike a card, it lasts for good.', '레벨업에는 [골드]와 [영웅 경험치]가 들어요. 카드와 달리 계속 남는답니다.'),
  ]),
  levelup_tutorial_3: dialog(bottom + bright, [
    nepe('So strong! Level up [the whole team] after every floor, please. Me too!', '강해졌어요! 한 층 오를 때마다 [팀 모두] 레벨을 올려 주세요. 저도요!'),
  ]),

  outfield_tutorial_0: dialog(middle, [
    cecilia('I smell treasure outside the tower. The [dungeons] are open, and they cost no energy!', '탑 밖에서 보물 냄새가 나. [던전]이 열렸어. 에너지도 들지 않아!'),
  ]),
  outfield_tutorial_1: dialog(bottom + bright, [
    lucrecia('No waves here. Follow the path and beat the [boss] to win [equipment]!', '여긴 웨이브가 없어. 길을 따라가서 [보스]를 물리치면 [장비]를 얻어!'),
  ]),

  equip_tutorial_0: dialog(middle, [
    nepe("Shiny! We've got [equipment]. Let's try it on!", '반짝반짝! [장비]를 얻었어요. 바로 써 봐요!'),
  ]),
  equip_tutorial_1: dialog(bottom + bright, [
    nepe('The hero in the [middle] gets first pick.', '[가운데] 영웅부터 골라요.'),
  ]),
  equip_tutorial_2: dialog(bottom + bright, [
    lucrecia('Every hero has four slots. Tap the empty [weapon] slot.', '영웅마다 장비 칸이 네 개 있어. 비어 있는 [무기] 칸을 눌러 봐.'),
  ]),
  equip_tutorial_3: dialog(bottom + bright, [
    lucrecia("Only gear that suits the hero's [class] shows here. Let's put this one on!", '여기엔 영웅의 [직업]에 맞는 장비만 나와. 이걸 장착해 보자!'),
  ]),
  equip_tutorial_4: dialog(bottom + bright, [
    nepe('It fits! See if there is something for [the others] too.', '딱 맞아요! [다른 친구들]에게 맞는 장비도 찾아봐 주세요.'),
  ]),

  patrol_tutorial_0: dialog(middle, [
    neel('While you were climbing, the rest of us went on [patrol]. Come and see what we found!', '탑을 오르는 동안 저희는 [순찰]을 돌았어요. 뭘 찾았는지 보러 오세요!'),
  ]),
  patrol_tutorial_1: dialog(top, [
    neel("In a hurry? This spends [energy] to bring a floor's rewards at once.", '급할 땐 여기예요. [에너지]를 쓰면 한 층의 보상을 바로 받아요.'),
  ]),
  patrol_tutorial_2: dialog(top, [
    neel('The rest piles up by itself, [even while you are away]. Collect it here!', '나머지는 [게임을 꺼 둔 동안에도] 저절로 쌓여요. 여기서 받아 가세요!'),
  ]),
};

local accent = (import 'palette.libsonnet').colors.accent;
local stressed(text) = std.strReplace(std.strReplace(text, '[', '<color=%s>' % accent), ']', '</color>');
local lines = [
  dialogs[id][index] { dialogId: id, stringId: '%s.%d' % [id, index + 1] }
  for id in std.objectFields(dialogs)
  for index in std.range(0, std.length(dialogs[id]) - 1)
];

{
  'tables/TutorialMiniDialogData.json': lines,
  'tables/text/tutorials.json': { ['tutorial.miniDialog.' + line.stringId]: std.map(stressed, line.text) for line in lines },
}
