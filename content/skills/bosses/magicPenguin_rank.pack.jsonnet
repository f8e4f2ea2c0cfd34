local m = import 'monster.libsonnet';

(import 'magicPenguin.libsonnet')('magicPenguin_rank', '#f07ad0', 1)
+ m.line('magicPenguin_rank', ['My grandest trick: an empire of ice!', '나의 최고 마술, 얼음 제국이다!'])
