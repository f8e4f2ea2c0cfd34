local m = import 'monster.libsonnet';

(import 'dinoScratcher.libsonnet')('dinoScratcher', '#58b85c', 1)
+ m.line('dinoScratcher', ['RAWR! Time for a good scratch!', '크아앙! 시원하게 긁어 주마!'])
