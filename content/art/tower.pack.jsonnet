// The pieces of the tower map: a cat tree of rope and carpet.
local pen = import 'pen.libsonnet';
local props = import 'props.libsonnet';

local c = pen.colors;
local carpet = '#FF9DB8';

// From `top` to `bottom`, wound with rope every 10 units, so that lengths of it join up.
local post(top, bottom) = [
  pen.flat(pen.box(0, (top + bottom) / 2, 36, bottom - top), '#F1D29A'),
  pen.flat(pen.box(12, (top + bottom) / 2, 12, bottom - top), '#D9A868', 0.6),
  [pen.line('M-18 %dq18 5 36-3' % y, '#B9834E', 1.2) for y in std.range(top, bottom) if y % 10 == 0],
  pen.both(pen.line('M18 %dV%d' % [top, bottom], width=2)),
];
local daisy(x, y) = pen.at(x, y, props.blossom(c.white), 0.2);

{
  'Art/Tower/post.svg': pen.picture(160, [-20, 0, 40, 101], post(-10, 110)),
  'Art/Tower/shelf.svg': pen.picture(620, [-103, -25, 206, 50], [
    pen.solid(pen.box(0, 6, 186, 26, 10), c.wood, depth=3),
    pen.solid(pen.box(0, -9, 200, 26, 13), carpet, pen.line('M-84-9H84', c.white, 1.5, 0.5), 3),
  ]),
  'Art/Tower/cloud.svg': pen.picture(420, [-52, -25, 105, 50], pen.flat(pen.dots([[-30, 8], [30, 8]], 14) + pen.dots([[-10, -2], [12, 0]], 20), c.white)),
  'Art/Tower/roof.svg': pen.picture(640, [-80, -160, 160, 160], [
    post(-40, 10),
    pen.both(pen.solid('M22-128L62-154Q70-128 66-100Z', carpet, pen.flat('M40-126L58-140L60-112Z', c.cream), 3)),
    pen.solid(pen.box(0, -80, 144, 104, 44), carpet, depth=4),
    pen.inked(pen.oval(0, -74, 36, 32), c.night),
    pen.both(pen.flat(pen.oval(13, -76, 5, 8), c.gold)),
  ]),
  'Art/Tower/ground.svg': pen.picture(1080, [-135, 0, 270, 226], [
    pen.flat('M-135 96Q-70 50 0 90T135 80V226H-135Z', '#9BDB7A'),
    pen.falling('M-135 110Q0 80 135 116V226H-135Z', ['#7DCB52', '#4FA63A']),
    pen.flat(pen.oval(0, 128, 86, 14), '#2E7A2A', 0.35),
    post(-10, 110),
    pen.solid(pen.box(0, 114, 150, 26, 12), carpet, depth=3),
    pen.at(-92, 132, props.yarn(), 0.4),
    [daisy(at[0], at[1]) for at in [[96, 146], [40, 176], [-40, 164], [110, 196], [-8, 204]]],
  ]),
}
