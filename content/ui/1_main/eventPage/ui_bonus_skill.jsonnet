local p = import 'particles.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local slotCount = 16, radius = 392, degreesPerSlot = 360 / slotCount;

// Slot 0 is at the top, and the others follow it the way that the game turns a marker.
local slot(index) =
  local angle = index * degreesPerSlot * 3.14159265 / 180;
  ui.group('roulette_break_%d' % index, [ui.icon('code_img_reward', '', 120) + ui.center()])
  + ui.center(std.floor(-radius * std.sin(angle)), std.floor(radius * std.cos(angle)), 120, 120);
local onTopSlot(name, children) = ui.group(name, [ui.group('spot', children) + ui.center(0, radius, 170, 170)]);
local marker(name, color) = onTopSlot(name, [
  ui.glow(color, 320) + ui.center() + ui.pulse(1.15, 0.6),
  ui.icon('ring', 'ring', 186, color) + ui.center() + ui.popIn(),
  ui.glyph('up', 70, color) + ui.center(0, -130),
]);
local disc(size, color) = ui.icon('disc', 'circle', size, color) + ui.center();

local clips(list, initial) = ui.component('Animator', { unscaledTime: true, animations: { initial: initial, clips: list } });
local rock(name, degrees, scale) = { name: name, length: 0.45, tracks: [
  { property: 'rotation', keys: [[0, [0, 0, 0]], [0.1, [0, 0, degrees]], [0.25, [0, 0, -degrees / 2]], [0.45, [0, 0, 0]]] },
  { property: 'scale', keys: [[0, 1], [0.1, scale], [0.45, 1]] },
] };

// A light runs round the wheel, which itself stands still so that its pictures can be read.
local wheel = ui.group('code_obj_roulette_rotate_group', [
  disc(1010, 'cocoa'),
  disc(990, 'orange'),
  disc(950, '#5B3A9E'),
  disc(620, 'cocoa'),
  disc(600, 'cream'),
  ui.rays('#FFD23FA0', 590) + ui.center() + ui.spin(8),
  ui.symbol('clover', 300) + ui.center(),
  onTopSlot('light', [disc(176, '#FFF08A')]),
  ui.group('markers', [marker('code_obj_basic_select_template', 'green'), marker('code_obj_lucky_select_template', 'gold')]),
] + std.makeArray(slotCount, slot)) + clips([
  { name: 'turn', length: 0.8, loop: true, tracks: [{
    target: 'light',
    property: 'rotation',
    blend: 'step',
    keys: [[0.8 * step / slotCount, [0, 0, -step * degreesPerSlot]] for step in std.range(0, slotCount)],
  }] },
  { name: 'roulet_turn_end_ani', length: 0.5, tracks: [
    { target: 'light', property: 'active', keys: [[0, false]] },
    { property: 'scale', keys: [[0, 1], [0.2, 1.04], [0.5, 1]] },
  ] },
], 'turn');

local confetti(name, count) = p.onCanvas(name, [
  p.burst('confetti', ['#ffd84a', '#ff7ac2', '#7fd8ff', '#a4ec5e'], count, speed=22, size=0.5, lifetime=1.2) { shape: 'Sphere', gravity: 5 },
]);

ui.window([
  ui.rays('#FFD23F90', 2400) + ui.named('code_obj_lucky_bg') + ui.center(0, -40) + ui.spin(8),
  ui.ribbon('ui.roulette.title', 'purple') + ui.center(0, 600, 760),
  ui.group('stand', [
    ui.group('code_obj_rocking_ani', [wheel]) + clips([rock('rocking_ani', 2, 1.02), rock('rocking_epic_ani', 5, 1.06)], 'none'),
  ]) + ui.center(0, -40, 1010, 1010) + widgets.opening,
  ui.text('ui.roulette.lucky', 130, 'gold') + ui.named('code_obj_lucky_first') + ui.center(0, -660, 900, 180) + ui.popIn(),
  confetti('code_obj_lucky_1_fx', 50),
  confetti('code_obj_lucky_2_fx', 80),
]) + ui.component('ui_bonus_skill', { startDelay: 0.7, intervals: [0.6, 0.6, 0.9], endDelay: 1 })
