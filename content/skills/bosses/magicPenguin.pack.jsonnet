local m = import 'monster.libsonnet';

(import 'magicPenguin.libsonnet')('magicPenguin', '#5fc9ff', 0)
+ m.line('magicPenguin', ['Ta-da! Now watch you all freeze!', '짜잔! 이제 모두 꽁꽁 얼려 주지!'])
