local m = import 'monster.libsonnet';
local k = import 'skill.libsonnet';

m.page('laundryBasket', [
  k.attack(6, m.windUp(1.3, k.first([k.animate('cast')]) + m.summons(0.7, 'dustBunny', 3))),
])
