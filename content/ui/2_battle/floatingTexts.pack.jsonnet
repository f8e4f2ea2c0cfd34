// The numbers and words that fly off a unit. One lasts as long as the clip of its first child.
local ui = import 'ui.libsonnet';

// Darker and wider than the windows' outline, since a number flies over every floor's ground, light or dark, and a
// crowd shrinks it.
local ink = ui.fontMaterials.outlined { weight: 0.02, outline: 0.15, shadow: 0.08, outlineColor: '#1E1018' };
local inked(color, size) = ui.text('text', size, color, text='', outline=true) + ui.oneLine
                           + ui.component('Text', { fontMaterial: ink });

local floating(color, size, seconds=0.6, drift=0, icon=[]) = ui.group('floating', [
  ui.group('flight', [inked(color, size)] + icon) + ui.center(0, 0, 300, 90)
  + ui.animate(seconds, [
    ['position', [[0, [0, 10, 0]], [seconds * 0.3, [drift * 0.6, 62, 0]], [seconds, [drift, 96, 0]]]],
    ['scale', [[0, 0.7], [0.07, 1.35], [0.2, 1], [seconds, 0.85]]],
    ['alpha', [[seconds * 0.7, 1], [seconds, 0]]],
  ], false),
]) + ui.center(0, 0, 0, 0);
local state(color) = floating(color, 34, 1, icon=[ui.icon('icon', '', 44) + ui.left(10)]);

local texts = {
  base_damage: floating('white', 38, drift=18),
  base_damage_week: floating('#C9C2DC', 30),
  base_damage_strong: floating('orange', 46),
  base_damage_critical: floating('gold', 56, 0.8, drift=-24),
  base_heal: floating('#8CF25A', 32, 0.5, drift=-20),
  base_add_energe: floating('#FFF08A', 34, 0.8),
  base_burn_energe: floating('purple', 34, 0.8),
  base_buf: state('#7FD8FF'),
  base_debuf: state('#FF9079'),
};

{ ['UI/2_battle/%s.json' % name]: texts[name] for name in std.objectFields(texts) }
