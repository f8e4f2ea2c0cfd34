// The backings that icons stand on. A tone is [light, middle, dark].
local pen = import 'pen.libsonnet';

{
  plate(d, tone, parts=[]): [
    pen.within(d, [pen.flat(d, tone[1]), pen.glow(0, -4, 60, tone[0]), parts, pen.line(d, tone[2], 10), pen.line(d, '#fff', 6, 0.25)]),
    pen.line(d, width=3.5),
  ],
  tile(tone, parts=[]): $.plate(pen.box(0, 0, 100, 100, 19), tone, parts),
  card(tone, parts): $.tile(tone, [pen.rays(0, 0, 80, 10, '#fff', 0.16), parts]),
  badge(tone, parts, scale=0.74): [$.plate(pen.circle(0, 0, 49), tone), pen.at(0, 0, pen.bold(parts, 2), scale)],
}
