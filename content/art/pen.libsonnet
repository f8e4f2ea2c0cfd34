// The pen that every illustration is drawn with. A drawing is SVG text in nested lists, painted first to last; y runs down.
// Things are drawn about their own centre, an icon within 100 by 100, and put in place with `at`.
// Text is joined with + throughout, since Jsonnet's % is many times slower.
local palette = import 'palette.libsonnet';

local pi = 3.14159265;
local ink = palette.colors.cocoa;
local inkWidth = 3;
local pair(x, y) = std.floor(x * 8 + 0.5) / 8 + ' ' + std.floor(y * 8 + 0.5) / 8;
local polar(x, y, radius, turns) = pair(x + radius * std.sin(2 * pi * turns), y - radius * std.cos(2 * pi * turns));
local path(d, attributes) = '<path d="' + d + '" ' + attributes + '/>';
local group(attributes, parts) = ['<g ' + attributes + '>', parts, '</g>'];
local idOf(text) = 'i' + std.substr(std.md5(text), 0, 8);
// Everything but the shape, shifted: clipped to the shape, that leaves a crescent along one edge.
local crescent(d, shift, paint) = path('M-3000-3000H3000V3000H-3000Z' + d, 'fill-rule="evenodd" transform="translate(' + shift + ')" ' + paint);
local gradient(element, attributes, colors, d) =
  local id = idOf(element + std.join('', colors));
  [
    '<' + element + ' id="' + id + '" ' + attributes + '>',
    ['<stop offset="' + i / (std.length(colors) - 1) + '" stop-color="' + colors[i] + '"/>' for i in std.range(0, std.length(colors) - 1)],
    '</' + element + '>',
    path(d, 'fill="url(#' + id + ')"'),
  ];

{
  local pen = self,

  colors: palette.colors {
    ink: ink,
    steel: '#DCE6F2',
    iron: '#8E9BB0',
    coal: '#3B3550',
    wood: '#BE7B42',
    leather: '#8A5230',
    paper: '#FFEFC8',
    pink: '#FF8FB8',
    blush: '#FFB3C4',
    ice: '#A5E9FF',
    mint: '#5FE0B0',
    lemon: '#FFF08A',
  },

  // Outlines, as path data.
  oval(x, y, rx, ry): 'M' + (x - rx) + ' ' + y + 'a' + rx + ' ' + ry + ' 0 1 0 ' + 2 * rx + ' 0a' + rx + ' ' + ry + ' 0 1 0 ' + -2 * rx + ' 0Z',
  circle(x, y, radius): pen.oval(x, y, radius, radius),
  box(x, y, width, height, radius=0):
    local corner(dx, dy) = 'a' + radius + ' ' + radius + ' 0 0 1 ' + dx * radius + ' ' + dy * radius;
    local across = width - 2 * radius, down = height - 2 * radius;
    'M' + (x - across / 2) + ' ' + (y - height / 2) + 'h' + across + corner(1, 1) + 'v' + down + corner(-1, 1)
    + 'h' + -across + corner(-1, -1) + 'v' + -down + corner(1, -1) + 'Z',
  star(x, y, radius, points=5, waist=0.52):
    'M' + std.join('L', [polar(x, y, if i % 2 == 0 then radius else radius * waist, i / points / 2) for i in std.range(0, 2 * points - 1)]) + 'Z',
  // A ring of round lobes: a flower, a mane, a puff of fluff.
  puff(x, y, radius, lobes, bulge=1.15):
    local lobe = radius * std.sin(pi / lobes) * bulge;
    'M' + std.join('A' + pair(lobe, lobe) + ' 0 0 1 ', [polar(x, y, radius, (i + 0.5) / lobes) for i in std.range(0, lobes)]) + 'Z',
  dots(points, radius): std.join('', [pen.circle(point[0], point[1], radius) for point in points]),

  // Paint.
  flat(d, color, opacity=1): path(d, 'fill="' + color + '" fill-opacity="' + opacity + '"'),
  line(d, color=ink, width=inkWidth, opacity=1):
    path(d, 'fill="none" stroke="' + color + '" stroke-width="' + width + '" stroke-opacity="' + opacity + '"'),
  inked(d, color, width=inkWidth): path(d, 'fill="' + color + '" stroke="' + ink + '" stroke-width="' + width + '"'),
  // The house style: outlined, lit from the upper left, shaded below. `inside` is painted on it and kept within it.
  solid(d, color, inside=[], depth=5): [
    pen.within(d, [
      pen.flat(d, color),
      inside,
      crescent(d, depth * 0.4 + ' ' + depth * 0.7, 'fill="#fff" fill-opacity=".34"'),
      crescent(d, -depth * 0.7 + ' ' + -depth * 1.2, 'fill="#6B1F5A" fill-opacity=".2"'),
    ]),
    pen.line(d),
  ],
  ball(x, y, radius, color, inside=[]): pen.solid(pen.circle(x, y, radius), color, inside, std.min(radius / 4, 7)),
  rod(d, color, width=6): [pen.line(d, ink, width + 2 * inkWidth), pen.line(d, color, width)],
  shine(d, width=4): pen.line(d, '#fff', width, 0.85),
  sparkle(x, y, size, color='#fff'): pen.at(x, y, pen.flat('M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z', color), size / 10),
  falling(d, colors): gradient('linearGradient', 'x2="0" y2="1"', colors, d),
  radiating(d, colors): gradient('radialGradient', '', colors, d),
  glow(x, y, radius, color): pen.radiating(pen.circle(x, y, radius), [color, color + '80', color + '00']),
  rays(x, y, radius, count, color, opacity): pen.flat(std.join('', [
    'M' + pair(x, y) + 'L' + polar(x, y, radius, (i - 0.25) / count) + 'L' + polar(x, y, radius, (i + 0.25) / count) + 'Z'
    for i in std.range(0, count - 1)
  ]), color, opacity),

  // Arrangement.
  at(x, y, parts, scale=1, turn=0): group('transform="translate(' + x + ' ' + y + ') rotate(' + turn + ') scale(' + scale + ')"', parts),
  turned(turn, parts): pen.at(0, 0, parts, 1, turn),
  stretched(x, y, parts): group('transform="scale(' + x + ' ' + y + ')"', parts),
  flipped(parts): pen.stretched(-1, 1, parts),
  both(parts): [pen.flipped(parts), parts],
  around(count, parts): [pen.turned(360 * i / count, parts) for i in std.range(0, count - 1)],
  faded(opacity, parts): group('opacity="' + opacity + '"', parts),
  within(d, parts):
    local id = idOf(d);
    ['<clipPath id="' + id + '">', path(d, ''), '</clipPath>', group('clip-path="url(#' + id + ')"', parts)],
  // A further line round the whole silhouette, which is what keeps a small icon readable on any ground.
  bold(parts, width=1.5, color=ink):
    local id = idOf(color + width);
    [
      '<filter id="' + id + '" x="-20%" y="-20%" width="140%" height="140%" color-interpolation-filters="sRGB">',
      '<feGaussianBlur stdDeviation="' + width * 0.75 + '"/><feComponentTransfer result="wide"><feFuncA type="linear" slope="12" intercept="-.6"/></feComponentTransfer>',
      '<feFlood flood-color="' + color + '"/><feComposite in2="wide" operator="in"/><feComposite in="SourceGraphic"/></filter>',
      group('filter="url(#' + id + ')"', parts),
    ],

  // `view` is the part of the drawing shown: left, top, width, height.
  picture(pixelsWide, view, parts): std.deepJoin([
    '<svg xmlns="http://www.w3.org/2000/svg" width="' + pixelsWide + '" height="' + std.floor(pixelsWide * view[3] / view[2] + 0.5),
    '" viewBox="' + std.join(' ', std.map(std.toString, view)) + '" stroke-linejoin="round" stroke-linecap="round">',
    parts,
    '</svg>',
  ]),
  square(parts, pixels=192): pen.picture(pixels, [-52, -52, 104, 104], parts),
  icon(parts, pixels=192): pen.square(pen.bold(parts), pixels),

  // A pack's entries below the icon folder: one for each field of `things`.
  icons(prefix, things, draw=pen.icon): { ['Art/Icons/' + prefix + name + '.svg']: draw(things[name]) for name in std.objectFields(things) },
}
