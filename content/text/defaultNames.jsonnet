// The two halves of a suggested nickname, in English and Korean. There are three prefixes for each letter from a to z.
local numbered(kind, list) =
  local words = std.split(std.strReplace(list, '\n', ' '), ',');
  { ['ui.defaultName.%s%d' % [kind, i]]: std.split(std.stripChars(words[i], ' '), ' ') for i in std.range(0, std.length(words) - 1) };

numbered('prefix', |||
  Agile 날쌘, Amber 호박빛, Artful 재주꾼, Bold 대담한, Brave 용감한, Bouncy 통통,
  Calm 차분한, Cosy 포근한, Clever 영리한, Dapper 멋쟁이, Dizzy 어질어질, Dreamy 꿈꾸는,
  Eager 열심, Early 부지런한, Epic 굉장한, Fancy 화려한, Fluffy 복슬복슬, Fuzzy 보송보송,
  Gentle 다정한, Giddy 들뜬, Golden 황금, Happy 행복한, Hasty 성급한, Hungry 배고픈,
  Icy 얼음, Idle 한가한, Inky 먹물, Jazzy 흥겨운, Jolly 유쾌한, Jumpy 폴짝,
  Keen 예리한, Kind 친절한, Kingly 당당한, Lazy 느긋한, Little 꼬마, Lucky 행운의,
  Merry 즐거운, Mighty 힘센, Misty 안개, Neat 깔끔한, Nimble 날렵한, Noble 고귀한,
  Odd 엉뚱한, Olive 올리브, Orange 주황, Peppy 활기찬, Plump 토실토실, Proud 도도한,
  Quick 재빠른, Quiet 조용한, Quirky 별난, Rapid 쏜살, Rosy 장밋빛, Round 동글동글,
  Shy 수줍은, Sleepy 졸린, Sunny 햇살, Tidy 단정한, Tiny 조그만, Tough 씩씩한,
  Ultra 최강, Unique 특별한, Upbeat 신나는, Velvet 벨벳, Violet 보랏빛, Vivid 생생한,
  Warm 따뜻한, Wild 야생, Witty 재치있는, Xenial 상냥한, Xeric 사막, Extra 비범한,
  Yellow 노란, Young 어린, Yummy 맛있는, Zany 익살, Zesty 상큼한, Zippy 쌩쌩
|||) + numbered('name', |||
  Cat 고양이, Kitten 아깽이, Tabby 줄냥이, Calico 삼색이, Tiger 호랑이, Lion 사자,
  Lynx 스라소니, Puma 퓨마, Paw 발바닥, Tail 꼬리, Purr 골골이, Meow 야옹이,
  Claw 발톱, Yarn 털실, Bell 방울, Box 상자, Tuna 참치, Salmon 연어,
  Shrimp 새우, Crab 꽃게, Squid 오징어, Trout 송어, Cod 대구, Clam 조개,
  Milk 우유, Cream 크림, Butter 버터, Cheese 치즈, Cookie 쿠키, Muffin 머핀,
  Waffle 와플, Donut 도넛, Bagel 베이글, Toast 토스트, Jelly 젤리, Candy 사탕,
  Honey 꿀, Cocoa 코코아, Latte 라떼, Mocha 모카, Tofu 두부, Noodle 국수,
  Bun 찐빵, Pie 파이, Berry 딸기, Melon 멜론, Mango 망고, Peach 복숭아,
  Plum 자두, Lemon 레몬, Lime 라임, Cherry 체리, Grape 포도, Pear 배,
  Fig 무화과, Bean 콩, Pea 완두, Potato 감자, Carrot 당근, Acorn 도토리,
  Walnut 호두, Peanut 땅콩, Maple 단풍, Clover 클로버, Daisy 데이지, Tulip 튤립,
  Fern 고사리, Moss 이끼, Leaf 잎새, Sprout 새싹, Cloud 구름, Rain 빗방울,
  Snow 눈송이, Breeze 산들바람, Storm 폭풍, Spark 불꽃, Comet 혜성, Star 별,
  Moon 달, Dawn 새벽, Dusk 노을, Wave 파도, Pebble 조약돌, Pearl 진주,
  Ruby 루비, Jade 비취, Button 단추, Ribbon 리본, Sock 양말, Mitten 장갑,
  Pillow 베개, Teacup 찻잔, Spoon 숟가락, Kettle 주전자, Candle 양초, Drum 북,
  Flute 피리, Kite 연, Bubble 비눗방울, Marble 구슬, Knight 기사, Archer 궁수,
  Wizard 마법사, Pirate 해적, Scout 정찰병, Chef 요리사, Poet 시인, Pilot 조종사,
  Hero 영웅, Butler 집사
|||)
