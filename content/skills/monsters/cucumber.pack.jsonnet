local m = import 'monster.libsonnet';
local p = import 'particles.libsonnet';
local k = import 'skill.libsonnet';

local gust = p.effect('gust', [p.wake('puff', ['#ffffff', '#c9f0b8'], 25, 0.9)]);
local ram = k.livesFor(0.45) { misslieScale: 0.7, missileOffset: 0, missileOffsetY: 0.3 };

m.page('cucumber', [
  k.attack(4, m.windUp(
    1.9,
    k.first([k.animate('charge', 1.1)])
    + k.at(0.1, [k.warning('lane', 8, 1, 'go')])
    + k.on('go', [k.animate('dash', 0.5), k.dash(8, 0.5), k.sound('dash'), k.missile(gust, 'hit', ram, 'Circle', 'FollowParent')])
    + k.on('hit', [k.damage(), k.act('runpush') + k.given(0.4)])
  )) + k.power(1.3),
])
