// The shared materials, and the white pictures that particles and grounds tint.
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';

// A picture of squares of `size` pixels, each a hundred units wide.
local svg(size, body, columns=1, rows=1) =
  '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" fill="#fff" stroke-linejoin="round" stroke-linecap="round">%s</svg>' % [size * columns, size * rows, 100 * columns, 100 * rows, body];
local path(d, more='') = '<path d="%s" %s/>' % [d, more];
local line(d, width, color='#fff') = path(d, 'fill="none" stroke="%s" stroke-width="%s"' % [color, width]);
local plump(d) = path(d, 'stroke="#fff" stroke-width="8"');
local circles(list, more='') = std.join('', ['<circle cx="%s" cy="%s" r="%s" %s/>' % (c + [more]) for c in list]);
local stops(list) = std.join('', ['<stop offset="%s" stop-color="#fff" stop-opacity="%s"/>' % stop for stop in list]);
local radial(list) = '<radialGradient id="g">%s</radialGradient>' % stops(list) + circles([[50, 50, 49]], 'fill="url(#g)"');
local vertical(list) = '<linearGradient id="g" x2="0" y2="1">%s</linearGradient>' % stops(list);
local outline(points) = 'M' + std.join(' ', ['%s,%s' % [50 + p[0] * 86, 50 - p[1] * 86] for p in points]) + 'Z';
local fill(color) = path('M0 0H100V100H0Z', 'fill="%s"' % color);

local particles = {
  soft: radial([[0, 1], [0.3, 0.75], [0.65, 0.22], [1, 0]]),
  dot: circles([[50, 50, 46]]),
  ring: radial([[0.55, 0], [0.86, 0.45], [0.88, 1], [0.97, 1], [1, 0]]),
  star: plump(outline(s.starOutline())),
  burst: path(outline(s.starOutline(9, 0.55)), 'stroke="#fff" stroke-width="3"'),
  sparkle: path('M50 2Q55 45 98 50Q55 55 50 98Q45 55 2 50Q45 45 50 2Z'),
  streak: path('M50 2Q100 20 50 98Q0 20 50 2Z'),
  puff: circles([[30, 60, 24], [68, 62, 25], [48, 68, 24]], 'fill="#e4e0e8"') + circles([[29, 52, 23], [52, 36, 27], [71, 53, 22], [50, 58, 25]]),
  flame: path('M52 3C58 28 84 40 84 66A34 31 0 0 1 16 66C16 52 24 42 30 36Q34 46 40 46C38 30 42 14 52 3Z'),
  heart: path('M50 92C20 70 5 54 5 35A23 23 0 0 1 50 27A23 23 0 0 1 95 35C95 54 80 70 50 92Z'),
  paw: path('M50 46C66 46 82 68 78 80S60 86 50 86S26 92 22 80S34 46 50 46Z') + circles([[16, 46, 11], [37, 24, 12], [63, 24, 12], [84, 46, 11]]),
  plus: line('M50 16V84M16 50H84', 26),
  leaf: path('M50 3C90 35 82 78 50 97C18 78 10 35 50 3Z') + line('M50 30V88', 4, '#ccc'),
  snow: line('M50 8V92M14 29L86 71M14 71L86 29', 9) + circles([[50, 50, 16]]),
  drop: path('M50 4C62 30 80 46 80 66A30 30 0 0 1 20 66C20 46 38 30 50 4Z'),
  note: circles([[36, 74, 19]]) + line('M50 72V12Q56 30 78 32', 10),
  shard: path('M50 2L76 44L50 98L24 44Z') + path('M50 2L76 44L50 98Z', 'fill="#d0d8e4"'),
  confetti: plump('M30 12H70V88H30Z'),
  bubble: radial([[0, 0.12], [0.78, 0.3], [0.88, 1], [0.96, 1], [1, 0]]) + line('M27 42Q30 29 42 26', 7),
  slash: path('M3 56A47 47 0 0 1 97 56C84 20 16 20 3 56Z'),
  bolt: path('M62 3L20 56H45L36 97L82 40H55Z', 'stroke="#fff" stroke-width="4"'),
  arrow: plump('M50 8L86 50H64V90H36V50H14Z'),
  beam: vertical([[0, 0], [0.7, 0.7], [0.94, 1], [1, 0]]) + path('M8 0H92V100H8Z', 'fill="url(#g)" opacity="0.45"') + path('M26 0H74V100H26Z', 'fill="url(#g)"'),
  trail: vertical([[0, 0], [0.25, 1], [0.75, 1], [1, 0]]) + fill('url(#g)'),
};

local patterns = {
  checker: path('M0 0H50V50H0ZM50 50H100V100H50Z', 'fill="#ededed"'),
  stripes: path('M0 0H100V50H0Z', 'fill="#ededed"'),
  dots: circles([[25, 25, 11], [75, 75, 11]], 'fill="#e8e8e8"'),
  grass: self.checker + line('M18 70l-2-5M21 70v-7M24 70l2-5M70 28l-2-5M73 28v-7M76 28l2-5M32 20l-1-4M35 20l1-4M82 84l-1-4M85 84l1-4', 1.4, '#d2d8cc'),
  planks: path('M0 25H100V50H0ZM0 75H100V100H0Z', 'fill="#f3f3f3"') + line('M0 0H100M0 25H100M0 50H100M0 75H100M0 100H100M20 0V25M70 25V50M40 50V75M88 75V100', 1.4, '#d0ccc8'),
  stones: fill('#dcdcdc') + std.join('', [
    '<rect x="%s" y="%s" width="47" height="47" rx="7" fill="%s"/>' % stone
    for stone in [[1.5, 1.5, '#fff'], [51.5, 1.5, '#f2f2f2'], [-23.5, 51.5, '#f7f7f7'], [26.5, 51.5, '#eee'], [76.5, 51.5, '#f7f7f7']]
  ]),
};

{
  'Material/Matte.json': {},
  'Material/Toy.json': { outline: 0.02 },
  'Material/Unit.json': { outline: 0.02, colors: { _colorParam: '#000000' } },
  // A unit that nothing can hurt for now.
  'Material/Gilded.json': { outline: 0.03, colors: { _colorParam: '#c08a00' } },
  'Material/Flat.json': { lit: false },
  'Material/Glass.json': { lit: false, blend: 'Alpha' },
  'Material/Glow.json': { lit: false, blend: 'Additive', doubleSided: true },
}
+ { ['Particle/%s.svg' % name]: svg(128, particles[name]) for name in std.objectFields(particles) }
// The same pictures side by side, each in a square of 128 pixels as on its own. Their gradients are named apart.
+ {
  local placed(i, name) =
    local own(text) = std.strReplace(std.strReplace(text, 'id="g"', 'id="g%d"' % i), 'url(#g)', 'url(#g%d)' % i);
    '<g transform="translate(%d %d)">%s</g>' % [i % p.sheetColumns * 100, std.floor(i / p.sheetColumns) * 100, own(particles[name])],
  'Particle/Sheet.svg': svg(128, std.join('', [placed(i, p.sheet[i]) for i in std.range(0, std.length(p.sheet) - 1)]), p.sheetColumns, p.sheetRows),
}
+ { ['Pattern/%s.svg' % name]: svg(256, fill('#fff') + patterns[name]) for name in std.objectFields(patterns) }
+ {
  ['Material/Particle/%s%s.json' % [name, kind[0]]]: { texture: 'Particle/' + name, blend: kind[1], lit: false, doubleSided: true }
  for name in std.objectFields(particles) + ['Sheet']
  for kind in [['', 'Alpha'], ['_light', 'Additive']]
}
