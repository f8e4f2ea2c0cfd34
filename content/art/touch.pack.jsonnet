// The tutorial's pointers.
local colors = (import 'palette.libsonnet').colors;

local svg(width, height, body) =
  '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>' % [width, height, body];
local bean(x, y, rx, ry) = '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#FF9DB0"/>' % [x, y, rx, ry];
local circle(color, width) =
  '<circle cx="128" cy="128" r="108" fill="none" stroke="%s" stroke-width="%d"/>' % [color, width];
// Drawn as a circle, and stretched by its corners around anything wider or taller.
local frame(color, width) =
  '<rect x="20" y="20" width="216" height="216" rx="108" fill="none" stroke="%s" stroke-width="%d"/>' % [color, width];

{
  'UI/Touch/pointing_paw.svg': svg(170, 260, |||
    <path d="M40 232 L36 132 C8 112 2 66 30 52 C30 14 70 2 85 22 C100 2 140 14 140 52 C168 66 162 112 134 132
             L130 232 C130 260 40 260 40 232 Z" fill="%(cream)s" stroke="%(cocoa)s" stroke-width="9" stroke-linejoin="round"/>
    <path d="M44 176 q22 8 42 0 M126 204 q-22 8 -42 0" fill="none" stroke="%(orange)s" stroke-width="12" stroke-linecap="round"/>
  ||| % colors + bean(85, 102, 31, 25) + bean(62, 49, 13, 17) + bean(108, 49, 13, 17) + bean(35, 82, 11, 14) + bean(135, 82, 11, 14)),
  'UI/Touch/target_ring.svg': svg(256, 256, circle(colors.cocoa, 26) + circle(colors.gold, 14)),
  'UI/Touch/target_frame.svg': svg(256, 256, frame(colors.cocoa, 26) + frame(colors.gold, 14)),
  'UI/Touch/target_frame.sprite.json': { border: [127, 127, 127, 127] },
}
