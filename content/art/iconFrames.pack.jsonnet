// What lies behind and over the picture of an icon: backings by grade and by tier, hero frames and tier labels.
local palette = import 'palette.libsonnet';
local cocoa = palette.colors.cocoa;

local svg(width, height, body) =
  '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>' % [width, height, body];
local square(inset, radius, style) =
  '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" %s/>' % [inset, inset, 192 - 2 * inset, 192 - 2 * inset, radius, style];

local backing(shades) = svg(
  192,
  192,
  '<radialGradient id="g" cy="0.42" r="0.72"><stop stop-color="%s"/><stop offset="0.7" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>' % shades
  + square(3, 35, 'fill="url(#g)"')
);
local rim(shades) = svg(
  192,
  192,
  square(9, 29, 'fill="none" stroke="%s" stroke-width="10"' % shades[1]) + square(3, 35, 'fill="none" stroke="%s" stroke-width="6"' % cocoa)
);
local label(shades) = svg(96, 60, '<rect x="3" y="3" width="90" height="54" rx="20" fill="%s" stroke="%s" stroke-width="6"/>' % [shades[2], cocoa]);

// Two tiers to a colour, climbing as the grades do.
local tierShades = [palette.grades.common, palette.grades.rare, palette.grades.epic, palette.grades.legend, palette.tones.red];
local tier(number) = tierShades[std.floor((number - 1) / 2)];

local byGrade(name, draw) = { ['Art/Icons/%s.svg' % (name % grade)]: draw(palette.grades[grade]) for grade in std.objectFields(palette.grades) };
local byTier(name, draw) = { ['Art/Icons/%s.svg' % (name % number)]: draw(tier(number)) for number in std.range(1, 10) };

byGrade('ui/item_bg_%s', backing) + byGrade('ui/unit_bg_%s', backing) + byGrade('ui/hero_%s', backing) + byGrade('ui/hero_%s_top', rim)
+ byTier('ui/equip_tier_bg_%d', backing) + byTier('tier/equip_tier_%d', label)
