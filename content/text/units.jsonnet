// The names of all units, and the heroes' stories and soul stones.
local roster = import 'roster.libsonnet';

local stories = {
  '048_lucrecia': ['Captain of a ship that has never touched water, and she intends to keep it that way. Her corks rarely miss.', '물에 한 번도 닿아 본 적 없는 배의 선장이며, 앞으로도 그럴 생각입니다. 코르크는 좀처럼 빗나가지 않습니다.'],
  '013_nepe': ['Guarded the kitchen for years, mostly from the inside of a saucepan. Stands in front so that nobody else has to.', '오랫동안 부엌을 지켰습니다. 주로 냄비 안에서요. 친구들이 다치지 않도록 언제나 맨 앞에 섭니다.'],
  '022_neel': ['Believes there is nothing that warm milk cannot mend, and has not been proved wrong yet.', '따뜻한 우유로 낫지 않는 것은 없다고 믿습니다. 아직 틀린 적은 없습니다.'],
  '005_cecilia': ['Set out to knit a scarf and discovered magic in the tangle. The scarf is still not finished.', '목도리를 뜨다가 엉킨 실타래 속에서 마법을 깨쳤습니다. 목도리는 아직도 미완성입니다.'],
  '046_salem': ['Races down the hallway at three every night. The scythe is for monsters; the racing needs no reason.', '매일 새벽 세 시에 복도를 질주합니다. 낫은 몬스터용이고, 질주에는 이유가 없습니다.'],
  '012_tepes': ['A count of ancient blood who sleeps twenty hours a day. Whoever wakes him meets his bats.', '하루 스무 시간을 자는 유서 깊은 백작입니다. 그를 깨운 자는 박쥐 떼를 만나게 됩니다.'],
  '014_selachi': ['Went fishing for a sardine and came home best friends with a shark. It follows her anywhere, even on land.', '정어리를 낚으러 갔다가 상어와 단짝이 되었습니다. 상어는 땅속까지도 따라옵니다.'],
  '016_teru': ['Announces every royal breakfast at dawn, loudly. Nobody fights harder than those who want the trumpet to stop.', '새벽마다 왕실의 아침 식사를 우렁차게 알립니다. 그 나팔 소리를 들으면 누구든 힘이 솟습니다.'],
  '036_leo': ['Was told as a kitten that he looked like a lion, and has lived up to it every day since.', '어릴 적 사자를 닮았다는 말을 들은 뒤로, 하루도 빠짐없이 사자답게 살고 있습니다.'],
  '038_greg': ['He is not fat, he is geological. The more foes crowd around him, the harder he gets to move.', '살찐 것이 아니라 바위처럼 단단한 것입니다. 적이 몰려들수록 더욱 끄떡없습니다.'],
  '043_mikel': ['Unbeaten in ninety alley bouts, if you leave out the one with the mirror.', '골목 대결 90전 무패. 거울과 싸운 한 판만 빼면요.'],
  '044_pamela': ['The only cat who likes bath time, as long as it is somebody else in the bubbles.', '목욕 시간을 좋아하는 유일한 고양이입니다. 거품 속에 있는 게 남이기만 하다면요.'],
  '047_yarka': ['Once stalked a red dot for three days and caught it. She does not talk about what it was.', '빨간 점을 사흘 동안 쫓은 끝에 붙잡았습니다. 그 정체에 대해서는 말하지 않습니다.'],
  '050_arzen': ['Swore an oath on the roof under a falling star. The star still comes whenever he calls.', '별똥별이 지던 밤 지붕 위에서 맹세했습니다. 그 별은 지금도 부르면 내려옵니다.'],
  '052_saya': ['Tends the shrine under the old cherry tree. Every petal she fans knows who needs it most.', '오래된 벚나무 아래의 사당을 돌봅니다. 부채 끝의 꽃잎은 누가 아픈지 알고 있습니다.'],
  '052_hyur': ['Counts comets to fall asleep, and some of them followed him home. They are very good with the wounded.', '잠들려고 혜성을 세다가 몇 개가 집까지 따라왔습니다. 다친 친구를 잘 돌보는 혜성들입니다.'],
};

local heroTexts(hero) = {
  local stoneName = [hero.name[0] + "'s Soul Stone", hero.name[1] + '의 영혼석'],
  local stoneUse = ['Collect them to recruit %s and to add stars.' % hero.name[0], '모아서 %s 영입과 승급에 씁니다.' % hero.name[1]],

  ['unit.desc.short.' + hero.id]: hero.title,
  ['unit.desc.long.' + hero.id]: stories[hero.id],
  ['soulStone.soulStone_' + hero.id]: stoneName,
  ['ui.soulStone.soulStone_' + hero.id + '.desc']: stoneUse,
};

local names(prefix, units) = { [prefix + unit.id]: unit.name for unit in units };

std.foldl(function(texts, hero) texts + heroTexts(hero), roster.heroes, names('unit.', roster.units) + names('enemy.', roster.monsters + roster.bosses))
