// The scenery of the hero screens: the hall that a hero is shown in, and the team's podiums.
local palette = import 'palette.libsonnet';
local cocoa = palette.colors.cocoa;

local svg(width, height, parts) =
  '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" stroke-linejoin="round" stroke-linecap="round">%s</svg>'
  % [width, height, std.join('', parts)];
local shape(path, fill, more='') = '<path d="%s" fill="%s" %s/>' % [path, fill, more];
local stroke(color, width) = 'stroke="%s" stroke-width="%s" ' % [color, width];
local line(path, color, width, more='') = shape(path, 'none', stroke(color, width) + more);
local oval(x, y, rx, ry, fill, more='') = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s/>' % [x, y, rx, ry, fill, more];
local faint(opacity) = 'opacity="%s" ' % opacity;
local falling(id, colors) = '<linearGradient id="%s" x2="0" y2="1">%s</linearGradient>' % [id, std.join('', [
  '<stop offset="%s" stop-color="%s"/>' % [i / (std.length(colors) - 1), colors[i]]
  for i in std.range(0, std.length(colors) - 1)
])];
local bothSides(parts) = parts + ['<g transform="translate(1080 0) scale(-1 1)">'] + parts + ['</g>'];

// A window with a cat's ears looks out on the village at dusk. The hero stands at (540, 1600).
local window = 'M230 1450V1190C230 1120 244 1070 262 1030L258 868Q260 842 284 854L410 930Q540 890 670 930L796 854Q820 842 822 868L818 1030C836 1070 850 1120 850 1190V1450Z';
local view = [
  shape(window, 'url(#sky)'),
  '<g clip-path="url(#window)">',
  shape('M742 990A46 46 0 1 0 790 1056A40 40 0 0 1 742 990Z', '#FFF6D0'),
] + [
  shape('M%d %dq2 11 13 13q-11 2-13 13q-2-11-13-13q11-2 13-13Z' % star, '#FFFFFF', faint(0.85))
  for star in [[300, 930], [340, 1040], [452, 968], [626, 958], [284, 1130], [800, 1130]]
] + [
  shape('M200 1290a44 44 0 0 1 70-36a56 56 0 0 1 104 14a30 30 0 0 1 30 36H200ZM690 1246a36 36 0 0 1 54-34a50 50 0 0 1 92 4a34 34 0 0 1 50 30Z', '#FFFFFF', faint(0.55)),
  shape('M200 1400Q330 1320 480 1390T880 1360V1460H200Z', '#E79ABF'),
  shape('M200 1460V1400l40-30l40 30v16h26v-40l34-28l34 28v84ZM700 1460v-60l36-30l36 30v10h16v-60l30-50l30 50v110Z', '#B272B5'),
  '</g>',
  line(window, cocoa, 40),
  line(window, '#FFC94A', 26),
  line(window, '#FFF0A8', 7),
];
local curtain = [
  shape('M0 0H230C236 600 220 1060 84 1370C130 1460 150 1540 146 1600Q70 1630 0 1604Z', 'url(#velvet)', stroke(cocoa, 8)),
  line('M160 0C166 600 160 1050 60 1366M84 0C90 600 92 1040 34 1366M58 1400Q92 1500 90 1604M26 1400Q38 1500 34 1604', '#7A1638', 12, faint(0.55)),
  line('M196 0C200 600 190 1000 110 1260M122 0C128 600 126 1000 66 1280', '#FF8A8A', 8, faint(0.35)),
  line('M-10 1392Q40 1400 88 1370', cocoa, 36),
  line('M-10 1392Q40 1400 88 1370', '#FFD23F', 22),
];
local hall = svg(1080, 2600, [
  falling('wall', ['#2B1B4D', '#3F2A73', '#7250B5']),
  falling('sky', ['#5F8EF0', '#9FC3FA', '#FFD3DA', '#FFE9B0']),
  falling('velvet', ['#7E1738', '#C22B4E', '#E8485C']),
  falling('floor', ['#C98850', '#8A5233', '#3E2430', '#2B1B33']),
  '<clipPath id="window">%s</clipPath>' % shape(window, '#000'),
  shape('M0 0H1080V1500H0Z', 'url(#wall)'),
  line(std.join('', ['M%d 0V1500' % x for x in std.range(0, 1080) if x % 120 == 60]), '#FFFFFF', 50, faint(0.04)),
] + view + [
  shape('M0 1500H1080V2600H0Z', 'url(#floor)'),
  line(std.join('', ['M%d 1500L%d 2600' % [540 + i * 110, 540 + i * 520] for i in std.range(-5, 5)]), cocoa, 4, faint(0.3)),
  shape('M-10 1452H1090V1504H-10Z', '#F1DDB4', stroke(cocoa, 8)),
  oval(540, 1680, 480, 130, '#FFE9B0', faint(0.25)),
  oval(540, 1706, 380, 76, '#2A1B33', faint(0.35)),
] + bothSides(curtain));

local podium = svg(350, 170, [
  falling('side', ['#FFD357', '#E8891C']),
  oval(175, 124, 174, 45, '#2A1B33', faint(0.25)),
  shape('M15 60V108A160 46 0 0 0 335 108V60Z', 'url(#side)', stroke(cocoa, 7)),
  oval(175, 60, 160, 46, '#FFF5DE', stroke(cocoa, 7)),
  oval(175, 60, 132, 33, '#F1DDB4'),
]);

{ 'UI/Heroes/hall.svg': hall, 'UI/Heroes/podium.svg': podium }
