local m = import 'monster.libsonnet';

(import 'dinoScratcher.libsonnet')('equipBoss_dark_dinoScratcher', '#a96bf0', 0.85)
+ m.line('equipBoss_dark_dinoScratcher', ['The shadows have teeth. RAWR!', '그림자에도 이빨이 있다. 크아앙!'])
