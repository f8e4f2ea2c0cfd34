// The pictures that content/lib/ui.libsonnet builds windows from, drawn at the reference size.
// White pictures are meant to be tinted.
local palette = import 'palette.libsonnet';
local c = palette.colors;

// `border` is the nine-slice margin: left, bottom, right, top.
local picture(width, height, parts, border=null) = {
  svg: '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" stroke-linejoin="round" stroke-linecap="round">%s</svg>'
       % [width, height, std.join('', parts)],
  border: if std.isNumber(border) then [border, border, border, border] else border,
};
local box(x, y, w, h, radius, fill, more='') =
  '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" %s/>' % [x, y, w, h, radius, fill, more];
local disc(x, y, radius, fill, more='') = '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>' % [x, y, radius, fill, more];
local shape(path, fill, more='') = '<path d="%s" fill="%s" %s/>' % [path, fill, more];
local stroke(color, width) = 'stroke="%s" stroke-width="%s" ' % [color, width];
local line(path, color, width, more='') = shape(path, 'none', stroke(color, width) + more);
local faint(opacity) = 'opacity="%s" ' % opacity;
local stops(colors) = std.join('', [
  '<stop offset="%s" stop-color="%s"/>' % [i / (std.length(colors) - 1), colors[i]]
  for i in std.range(0, std.length(colors) - 1)
]);
local falling(colors) = '<linearGradient id="g" x2="0" y2="1">%s</linearGradient>' % stops(colors);
local radiating(colors) = '<radialGradient id="g">%s</radialGradient>' % stops(colors);
local gradient = 'url(#g)';
local clear = 'rgba(255,255,255,0)';
local paw(x, y, turn, scale, fill) = '<g transform="translate(%s %s) rotate(%s) scale(%s)">%s</g>' % [
  x,
  y,
  turn,
  scale,
  shape('M0-6C12-6 26 12 24 22C22 32 8 27 0 27S-22 32-24 22C-26 12-12-6 0-6Z', fill)
  + std.join('', [disc(toe[0], toe[1], 9.5, fill) for toe in [[-28, -7], [-11, -23], [11, -23], [28, -7]]]),
];

local bevel(tone, w, h, radius) = [
  falling([tone[0], tone[1], tone[1]]),
  box(2, 10, w - 4, h - 10, radius, c.cocoa, faint(0.25)),
  box(0, 0, w, h - 6, radius, c.cocoa),
  box(6, 6, w - 12, h - 18, radius - 6, tone[2]),
  box(6, 6, w - 12, h - 30, radius - 6, gradient),
];
local button(tone) = picture(128, 128, bevel(tone, 128, 128, 36) + [
  line('M19 33Q21 20 34 18', c.white, 7, faint(0.85)),
], [44, 56, 44, 44]);
local roundButton(tone) = picture(128, 134, bevel(tone, 128, 134, 64) + [
  line('M23 44Q29 26 46 20', c.white, 7, faint(0.85)),
]);

local ribbon(tone) =
  local tail = shape('M84 40H8L30 82L8 126H84Z', tone[2], stroke(c.cocoa, 7)) + shape('M56 104L84 126V100Z', c.cocoa, stroke(c.cocoa, 7));
  picture(256, 132, [
    falling([tone[0], tone[1], tone[1]]),
    tail,
    '<g transform="translate(256 0) scale(-1 1)">%s</g>' % tail,
    box(50, 0, 156, 112, 28, c.cocoa),
    box(57, 7, 142, 98, 21, tone[2]),
    box(57, 7, 142, 88, 21, gradient),
    line('M69 31Q70 20 81 19', c.white, 6, faint(0.8)),
  ], [96, 0, 96, 0]);

local tab(top, face, lip) = picture(112, 112, [
  falling([top, face, face]),
  box(0, 0, 112, 112, 34, c.cocoa),
  box(6, 6, 100, 100, 28, lip),
  box(6, 6, 100, 90, 28, gradient),
], 46);

local gradeBack(grade) = picture(192, 192, [
  radiating([grade[0], grade[0], grade[1]]),
  box(3, 3, 186, 186, 34, grade[1]),
  disc(96, 96, 92, gradient),
]);

local starPath = 'M48 10L60 34L87 38L67 57L72 84L48 71L24 84L29 57L9 38L36 34Z';
local star(top, bottom) = [falling([top, bottom]), shape(starPath, c.cocoa, stroke(c.cocoa, 17)), shape(starPath, gradient, stroke(gradient, 6))];

// A white sign in a cocoa outline: `strokes` are drawn as thick lines, `solid` is filled, `detail` is inked on top.
local glyph(strokes='', solid='', detail='', width=15) = picture(96, 96, [
  line(strokes, c.cocoa, width + 12),
  shape(solid, c.cocoa, stroke(c.cocoa, 18)),
  line(strokes, c.white, width),
  shape(solid, c.white, stroke(c.white, 6)),
  detail,
]);
local gearTeeth = std.join('', [
  local angle = i * 3.14159265 / 4;
  'M48 48l%.1f %.1f' % [32 * std.cos(angle), 32 * std.sin(angle)]
  for i in std.range(0, 7)
]);
local glyphs = {
  close: glyph('M26 26L70 70M70 26L26 70'),
  back: glyph('M44 22L18 48L44 74M20 48H78'),
  left: glyph('M60 20L32 48L60 76'),
  right: glyph('M36 20L64 48L36 76'),
  up: glyph('M20 60L48 32L76 60'),
  down: glyph('M20 36L48 64L76 36'),
  arrow: glyph(solid='M14 38H48V20L82 48L48 76V58H14Z'),
  plus: glyph('M48 20V76M20 48H76'),
  minus: glyph('M20 48H76'),
  check: glyph('M18 50L39 70L78 27'),
  lock: glyph('M32 46V32A16 16 0 0 1 64 32V46', 'M22 47H74V82H22Z', disc(48, 60, 7, c.cocoa) + line('M48 62V73', c.cocoa, 7), 9),
  gear: glyph(gearTeeth, 'M24 48A24 24 0 1 1 72 48A24 24 0 1 1 24 48', disc(48, 48, 12, c.cocoa), 14),
  info: glyph('M48 18V18.1M48 47V77'),
  alert: glyph('M48 19V50M48 77V77.1'),
  help: glyph('M31 32C31 11 66 11 66 32C66 44 48 42 48 55M48 79V79.1', width=13),
  pause: glyph('M32 24V72M64 24V72'),
  play: glyph(solid='M30 20L76 48L30 76Z'),
  fast: glyph(solid='M14 26L44 48L14 70ZM54 26L84 48L54 70Z'),
  menu: glyph('M22 24H74M22 48H74M22 72H74', width=12),
  refresh: glyph('M72 62A28 28 0 1 1 66 28', 'M78 16V40H54Z', width=12),
};

local family(prefix, variants, draw) = { [prefix + name]: draw(variants[name]) for name in std.objectFields(variants) };

local skin = family('button_', palette.tones, button)
             + family('round_', palette.tones, roundButton)
             + family('ribbon_', palette.tones, ribbon)
             + family('grade_', palette.grades, gradeBack)
             + family('glyph_', glyphs, function(drawn) drawn)
             + {
               panel: picture(192, 192, [
                 box(2, 14, 188, 178, 58, c.night, faint(0.3)),
                 box(0, 0, 192, 182, 58, c.cocoa),
                 box(9, 9, 174, 164, 49, '#E6C795'),
                 box(9, 9, 174, 150, 49, c.white),
                 box(9, 16, 174, 143, 47, c.cream),
               ], [72, 88, 72, 72]),
               card: picture(112, 112, [
                 box(0, 0, 112, 112, 34, c.cocoa),
                 box(5, 5, 102, 102, 29, c.sand),
                 box(5, 5, 102, 93, 29, '#FFFDF6'),
               ], 46),
               well: picture(96, 96, [box(0, 0, 96, 96, 30, c.tan), box(0, 7, 96, 89, 30, c.sand)], 40),
               field: picture(96, 96, [
                 box(0, 0, 96, 96, 28, c.cocoa),
                 box(5, 5, 86, 86, 23, c.sand),
                 box(5, 13, 86, 78, 23, c.white),
               ], 40),
               tab_on: tab(palette.tones.yellow[0], palette.tones.yellow[1], palette.tones.yellow[2]),
               tab_off: tab('#B98E68', '#A67A56', '#855B3E'),
               track: picture(72, 64, [box(0, 0, 72, 64, 32, c.cocoa), box(6, 6, 60, 52, 26, '#6E4934')], 32),
               fill: picture(56, 52, [
                 box(0, 0, 56, 52, 26, '#D2D2D2'),
                 box(0, 0, 56, 42, 21, c.white),
               ], [26, 26, 26, 26]),
               badge: picture(72, 64, [box(0, 0, 72, 64, 32, c.cocoa), box(5, 5, 62, 54, 27, c.white)], 32),
               rounded: picture(72, 72, [box(0, 0, 72, 72, 28, c.white)], 32),
               pill: picture(136, 128, [box(0, 0, 136, 128, 64, c.white)], 64),
               circle: picture(256, 256, [disc(128, 128, 127, c.white)]),
               ring: picture(256, 256, [disc(128, 128, 119, 'none', stroke(c.white, 16))]),
               outline: picture(112, 112, [box(5, 5, 102, 102, 34, 'none', stroke(c.white, 10))], 46),
               frame: picture(192, 192, [
                 box(9, 9, 174, 174, 29, 'none', stroke(c.white, 10)),
                 box(3, 3, 186, 186, 35, 'none', stroke(c.cocoa, 6)),
               ]),
               balloon_tail: picture(64, 44, [shape('M4 0L32 36L60 0', '#FFFDF6'), line('M9 11L32 40L55 11', c.cocoa, 5)]),
               star: picture(96, 96, star('#FFF27A', '#FFAE1F') + [line('M43 30L47 22', c.white, 5, faint(0.9))]),
               star_empty: picture(96, 96, star('#8A6A55', '#A5856B')),
               red_dot: picture(48, 48, [disc(24, 24, 24, c.cocoa), disc(24, 24, 20, c.white), disc(24, 24, 16, '#F5392F'), disc(19, 18, 4, '#FFB0A6')]),
               paw: picture(96, 96, [paw(48, 50, 0, 1.2, c.white)]),
               pattern: picture(256, 256, [paw(64, 64, -20, 0.9, c.white), paw(192, 192, 20, 0.9, c.white), disc(192, 64, 7, c.white), disc(64, 192, 7, c.white)]),
               shade: picture(8, 256, [falling([clear, c.white]), box(0, 0, 8, 256, 0, gradient)]),
               glow: picture(256, 256, [radiating([c.white, 'rgba(255,255,255,0.4)', clear]), disc(128, 128, 128, gradient)]),
               rays: picture(512, 512, [
                 '<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="256">%s</radialGradient>' % stops([c.white, clear]),
               ] + [shape('M256 256L222 0H290Z', gradient, 'transform="rotate(%d 256 256)"' % (i * 30)) for i in std.range(0, 11)]),
               spinner: picture(160, 160, [
                 disc(80, 18, 7 + i, c.white, stroke(c.cocoa, 5) + 'transform="rotate(%d 80 80)"' % (-i * 45))
                 for i in std.range(0, 7)
               ]),
             };

{ ['UI/Skin/' + name + '.svg']: skin[name].svg for name in std.objectFields(skin) } + {
  ['UI/Skin/' + name + '.sprite.json']: { border: skin[name].border }
  for name in std.objectFields(skin)
  if skin[name].border != null
}
