// The cast and the places of Velmora. Tables, models, portraits, skills and stages all start from here.
//
// The Catnip Tower has stood over the village for a thousand naps. Now everything that cats ever chased,
// shredded or knocked off a shelf has come alive inside it, and a squad of heroes climbs up to settle things.
//
// A name is [English, Korean]. Lengths are in world units: a hero stands about 2.4 tall.

local hero(id, name, title, class, grade, camp, look, attack, ultimate) =
  { id: id, name: name, title: title, class: class, grade: grade, camp: camp, look: look, attack: attack, ultimate: ultimate } +
  { radius: 0.6, isMelee: class == 'tanker' || class == 'meleeAttacker' };
// `fur` is the coat, `marks` its pattern's colour, `cloth` and `trim` the outfit.
local look(fur, pattern, marks, eyes, cloth, trim, outfit, weapon) =
  { fur: fur, pattern: pattern, marks: marks, eyes: eyes, cloth: cloth, trim: trim, outfit: outfit, weapon: weapon };
local monster(id, name, role, radius, color, look, attack) =
  { id: id, name: name, role: role, radius: radius, color: color, look: look, attack: attack, isFlying: role == 'flying' };
// A boss's id is also its skill set. One with a `base` is that unit again, in other colours and angrier.
local boss(id, name, color, look, attack, base=null) =
  { id: id, name: name, radius: 2, color: color, look: look, attack: attack, base: base };

{
  heroes: [
    hero('048_lucrecia', ['Lucrecia', '루크레시아'], ['Cork-Gun Captain', '코르크총 대장'], 'rangedAttacker', 'epic', 'noble', look('#fff6ea', 'plain', '#ffd9c9', '#3f9bff', '#e2403f', '#ffcf4a', "tricorn hat with a white plume, captain's coat", 'cork gun'), 'one quick cork', 'three great corks at up to three foes, each bursting into confetti'),
    hero('013_nepe', ['Nepe', '네페'], ['Pot-Lid Guard', '냄비뚜껑 수호자'], 'tanker', 'common', 'brightChuru', look('#ffa63d', 'tabby', '#d96f1a', '#58b847', '#4f8fe0', '#d5dde6', 'saucepan helmet, blue tabard', 'pot-lid shield and ladle'), 'a ladle bonk', 'bangs the lid: a ring of sound stuns foes around and shields Nepe'),
    hero('022_neel', ['Neel', '닐'], ['Milk Medic', '우유 의무병'], 'healer', 'common', 'brightChuru', look('#f3e2c4', 'points', '#7a5643', '#54c4f0', '#8fe3c4', '#ffffff', 'nurse cap with a green heart, mint apron', 'milk bottle'), 'a splash of milk', 'a rain of warm milk that heals the squad over time'),
    hero('005_cecilia', ['Cecilia', '세실리아'], ['Yarn Witch', '털실 마녀'], 'rangedAttacker', 'epic', 'mystic', look('#c9c2dc', 'plain', '#ffffff', '#ff7ac2', '#7b4fd6', '#ff8fc7', 'tall crooked witch hat, robe', 'knitting-needle staff with a yarn ball'), 'a yarn ball that bounces between foes', 'a giant ball of yarn rolls through the crowd, knocking it aside'),
    hero('046_salem', ['Salem', '세일럼'], ['Midnight Reaper', '한밤의 낫잡이'], 'meleeAttacker', 'rare', 'darkBox', look('#3b3550', 'plain', '#5a5275', '#ffd93b', '#ff8a2b', '#2a2438', 'pumpkin-orange hood and cape', 'crescent scythe'), 'a wide sweep', 'spins with the scythe, pulling foes in and cutting them again and again'),
    hero('012_tepes', ['Tepes', '테페스'], ['Count of Naps', '낮잠 백작'], 'meleeAttacker', 'legend', 'darkBox', look('#4a4a58', 'tuxedo', '#ffffff', '#ff3b55', '#a3173a', '#ffcf4a', 'high-collared cape, small top hat, fangs', 'rapier'), 'a swift thrust', 'a storm of bats bites all around and heals him by the harm done'),
    hero('014_selachi', ['Selachi', '셀라치'], ['Shark Caller', '상어 부르미'], 'rangedAttacker', 'legend', 'wildus', look('#e9eef5', 'plain', '#b9c6d6', '#19c2c9', '#3d8fd1', '#ffffff', 'shark hoodie with fin and teeth', 'fishing rod'), 'a thrown fish that pierces', 'a shark leaps out of the ground under the foes and chomps'),
    hero('016_teru', ['Teru', '테루'], ['Royal Herald', '왕실 나팔수'], 'supporter', 'rare', 'noble', look('#ffffff', 'calico', '#f0913a', '#c98a1e', '#2f5fc4', '#ffcf4a', 'tall marching-band hat, sash', 'trumpet'), 'a flying note', "a fanfare that raises the squad's attack, and nobles' most"),
    hero('036_leo', ['Leo', '레오'], ['Lion-Hearted', '사자의 심장'], 'meleeAttacker', 'epic', 'noble', look('#f5c451', 'mane', '#b5601f', '#3fae6a', '#f4f0e6', '#e2403f', 'little crown, white armour, red scarf', 'great sword'), 'a heavy slash', 'blinks behind his foe, lands a flurry of slashes and blinks back'),
    hero('038_greg', ['Greg', '그렉'], ['Boulder Paws', '바위 발바닥'], 'tanker', 'rare', 'wildus', look('#8d99a6', 'tabby', '#5b6672', '#ffb02e', '#8a5a33', '#e8dcc0', 'horned helmet, fur vest, stout build', 'stone hammer'), 'a hammer blow', 'slams the ground, and grows harder for each foe he hits'),
    hero('043_mikel', ['Mikel', '미켈'], ['Alley Champion', '골목 챔피언'], 'meleeAttacker', 'common', 'wildus', look('#b9814f', 'spots', '#5e3a1e', '#7fd13b', '#e2403f', '#ffffff', "headband, champion's belt, plaster on the cheek", 'boxing gloves'), 'a quick jab', 'a rocket uppercut along a line, worst for stunned foes, that fires up wild allies'),
    hero('044_pamela', ['Pamela', '파멜라'], ['Bubble Maid', '비눗방울 메이드'], 'supporter', 'epic', 'brightChuru', look('#ffd3dc', 'plain', '#ffffff', '#9a6bff', '#34405e', '#ffffff', "frilled headdress, maid's dress", 'bubble wand'), 'a drifting bubble that slows', 'traps a foe and those near it in a huge bubble that then pops'),
    hero('047_yarka', ['Yarka', '야르카'], ['Silent Huntress', '소리 없는 사냥꾼'], 'rangedAttacker', 'rare', 'wildus', look('#d9b27c', 'tufts', '#6b4a2b', '#2fd18b', '#3f9147', '#f2e2a8', 'leaf-green feathered cap, quiver', 'long bow'), 'a far arrow', 'one enormous arrow; a kill looses a rain of arrows'),
    hero('050_arzen', ['Arzen', '아르젠'], ['Starlight Paladin', '별빛 성기사'], 'tanker', 'legend', 'stella', look('#dfe8f7', 'tabby', '#9fb2d6', '#ffc531', '#27357e', '#ffe27a', 'winged helm, night-blue plate', 'star shield and lance'), 'a lance thrust', 'a falling star strikes the foes and leaves the squad shielded'),
    hero('052_saya', ['Saya', '사야'], ['Blossom Priestess', '벚꽃 무녀'], 'healer', 'epic', 'mystic', look('#fffaf2', 'patch', '#3b3550', '#e8517a', '#ff9db8', '#d6334f', 'blossom hairpin, wide-sleeved robe with a bell', 'paper fan'), 'a whirl of petals', 'a blossom flies from friend to friend, healing each and stirring mystics'),
    hero('052_hyur', ['Hyur', '휴르'], ['Comet Shepherd', '혜성 목동'], 'healer', 'rare', 'stella', look('#7f9cc9', 'plain', '#dbe6ff', '#fff08a', '#ffe9a8', '#5a4fcf', 'long starry nightcap, pyjamas', 'moon lantern on a crook'), 'a homing spark', 'a little comet seeks out the most hurt friends, one after another'),
  ],

  monsters: [
    monster('dustBunny', ['Dust Bunny', '먼지 토끼'], 'swarm', 0.55, '#a98be8', 'a lilac puff with long ears', 'nibbles'),
    monster('pea', ['Grumpy Pea', '심술 완두콩'], 'swarm', 0.55, '#7ed321', 'a frowning pea with a sprout', 'bumps'),
    monster('windupMouse', ['Wind-up Mouse', '태엽 쥐'], 'fast', 0.6, '#22c7b8', 'a tin mouse on wheels with a turning key', 'darts in and nips'),
    monster('cucumber', ['Sneaky Cucumber', '살금 오이'], 'charger', 0.65, '#2e9e4f', 'a tall cucumber with a wicked grin', 'marks a lane, then dashes along it'),
    monster('tinCan', ['Unopened Can', '안 딴 통조림'], 'tough', 0.95, '#6f87c9', 'a squat can with a ring pull and thick brows', 'a slow, heavy stomp'),
    monster('sprayBottle', ['Spritzer', '칙칙이'], 'ranged', 0.65, '#35b6ff', 'a spray bottle with a trigger nose', 'shoots slow drops that can be dodged'),
    monster('moth', ['Lamp Moth', '전등 나방'], 'flying', 0.6, '#e85fd0', 'a fuzzy ball with wide eyed wings', 'flies over the crowd and swoops'),
    monster('laundryBasket', ['Dust Mother', '먼지 엄마'], 'summoner', 1.0, '#8a4fc2', 'a basket heaped with fluff, eyes peering out', 'shakes out dust bunnies'),
    monster('lemon', ['Sour Bomber', '새콤 폭탄'], 'area', 0.7, '#e6e22e', 'a puckered lemon with a lit fuse', 'lobs juice on a marked circle'),
    monster('vacuum', ['Robo-Vac', '로봇 청소기'], 'elite', 1.2, '#d6337f', 'a round vacuum robot with one glaring eye', 'marks a cone, then blasts it'),
    monster('snowball', ['Cold Snap', '꽁꽁 눈뭉치'], 'slower', 0.7, '#6fd8f2', 'an icy ball with a carrot nose and earmuffs', 'a touch that slows'),
    monster('sauceSlime', ['Sauce Drop', '소스 방울'], 'swarm', 0.6, '#f0522d', 'a wobbling drop of hot sauce', 'splats'),
  ],

  bosses: [
    boss('tutorialCat', ['Sir Stuffing', '솜뭉치 경'], '#c9a36a', 'a patched straw training dummy of a cat with button eyes and a wooden sword', 'slow, clearly marked swings'),
    boss('boxBear', ['Box Bear', '상자 곰'], '#a8683a', 'a plush bear hiding in a cardboard box; bursts out of it for its second phase', 'box slams, then a tantrum that a stun ends'),
    boss('slimePot', ['Saucepot', '소스 냄비'], '#f0522d', 'a copper pot with a lid for a hat, boiling over with grinning sauce', 'pours puddles and flings sauce drops'),
    boss('dinoScratcher', ['Scratchosaurus', '스크래처사우루스'], '#58b85c', 'a dinosaur of rope and corrugated card', 'bites, a tail sweep and a quaking stomp'),
    boss('magicPenguin', ['Presto Penguin', '마술사 펭귄'], '#3358c4', 'a penguin conjurer with top hat and icicle wand', 'three icicles in turn, and rings of frost'),
    boss('equipBoss_dark_tepes', ['Shadow Tepes', '그림자 테페스'], '#6a2bb8', 'Tepes as a giant violet shadow with glowing eyes', 'draining bats', '012_tepes'),
    boss('equipBoss_dark_cecilia', ['Shadow Cecilia', '그림자 세실리아'], '#1f8f8a', 'Cecilia as a giant teal shadow with glowing eyes', 'knits minions, then unravels them', '005_cecilia'),
    boss('bossBeleth', ['Beleth, King of Baths', '목욕 대왕 벨레스'], '#ffd52e', 'a horned, crowned rubber duck enthroned in a claw-foot tub', 'six soap shots and tidal waves'),
    boss('slimePot_rank', ['Wasabi Pot', '와사비 냄비'], '#9be03a', 'an iron pot of green fire', 'more and wider puddles', 'slimePot'),
    boss('equipBoss_dark_dinoScratcher', ['Shadow Scratchosaurus', '그림자 스크래처사우루스'], '#5b3a9e', 'the dinosaur in violet, spines aglow', 'quicker stomps', 'dinoScratcher'),
    boss('magicPenguin_rank', ['Emperor Presto', '황제 마술사 펭귄'], '#c23a8f', 'the penguin in magenta and gold', 'denser frost', 'magicPenguin'),
  ],

  // Eight floors each, with a boss on every fourth.
  themes: [
    { id: 'garden', name: ['Sunny Garden', '햇살 정원'], look: 'mown lawn, daisies, flower pots, toadstools, a picket fence', bosses: ['tutorialCat', 'boxBear'] },
    { id: 'kitchen', name: ['Grand Kitchen', '커다란 부엌'], look: 'a warm chequered tablecloth, cups, cakes, cutlery, a wall of biscuits', bosses: ['slimePot', 'dinoScratcher'] },
    { id: 'frost', name: ['Frosty Fridge', '꽁꽁 냉장고'], look: 'pale ice tiles, ice cubes, lollies, snowy firs', bosses: ['magicPenguin', 'equipBoss_dark_tepes'] },
    { id: 'attic', name: ['Moonlit Attic', '달빛 다락방'], look: 'a starry dusk-blue rug on boards, books, candles, toy blocks', bosses: ['equipBoss_dark_cecilia', 'bossBeleth'] },
  ],

  dungeons: [
    { name: ['Catnip Patch', '캣닢 밭'], theme: 'garden', boss: 'tutorialCat' },
    { name: ['Parcel Woods', '택배 숲'], theme: 'garden', boss: 'boxBear' },
    { name: ['Spice Pantry', '향신료 창고'], theme: 'kitchen', boss: 'slimePot_rank' },
    { name: ['Toy Chest Hollow', '장난감 골짜기'], theme: 'attic', boss: 'equipBoss_dark_dinoScratcher' },
    { name: ['Sherbet Glacier', '셔벗 빙하'], theme: 'frost', boss: 'magicPenguin_rank' },
    { name: ['The Dreaded Bath', '공포의 욕실'], theme: 'frost', boss: 'bossBeleth' },
  ],

  gradeColors: { common: '#7fbf5f', rare: '#4aa3f0', epic: '#b265f0', legend: '#ffb22e' },

  units: self.heroes + self.monsters + self.bosses,
  byId: { [unit.id]: unit for unit in $.units },
}
