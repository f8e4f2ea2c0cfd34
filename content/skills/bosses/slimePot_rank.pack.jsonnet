local m = import 'monster.libsonnet';

(import 'slimePot.libsonnet')('slimePot_rank', '#9be03a', 1)
+ m.line('slimePot_rank', ['Too spicy for you? Hot, hot, HOT!', '너무 맵냐? 맵다, 맵다, 매워!'])
