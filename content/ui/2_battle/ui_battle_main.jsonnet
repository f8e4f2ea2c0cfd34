local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local picture(name) = ui.image(name) + ui.component('Image', { mode: 'Fit' });

// The joystick

local stick(name, knob) = ui.group(name, [
  ui.icon('pad', 'circle', 280, '#2A1B3350') + ui.center(),
  ui.icon('rim', 'ring', 280, '#FFFFFFB0') + ui.center(),
  ui.image(knob, 'round_plain') + ui.center(0, 0, 132, 138) + ui.with([ui.icon('paw', 'paw', 76, 'orange') + ui.center(0, 6)]),
]) + ui.center(0, 0, 280, 280);
local drag(name, points) = { name: name, length: 0.5 * (std.length(points) - 1), loop: true, tracks: [
  { target: 'finger', property: 'position', keys: [[0.5 * i, points[i] + [0]] for i in std.range(0, std.length(points) - 1)] },
] };
local hint = stick('hint', 'finger') + ui.bottom(0, 400) + ui.hidden + ui.with([
  ui.text('ui.battle.dragToMove', 'large', 'white') + ui.bottom(0, -84, 900, 70),
]) + ui.component('Animator', { unscaledTime: true, animations: { clips: [
  drag('drag_cam_tuto_ani', [[0, 0], [100, 0], [0, 100], [-100, 0], [0, 0]]),
  drag('drag_cam_tuto_ani_bottom', [[0, 0], [0, -110], [0, -110], [0, 0]]),
] } });
local joystick = ui.group('code_obj_virtual_joystick', [hint, stick('base', 'stick') + ui.hidden]) + ui.touchable
                 + ui.component('VirtualJoystick', { joystickBase: 'base', joystickStick: 'stick', joystickTuto: 'hint' });

// The top

local counter(name, icon, text) = ui.image(name, 'track') + ui.size(220, 60) + ui.with([
  icon + ui.left(-16),
  ui.text(text, 'small', 'white') + ui.oneLine + ui.fill(58, 4, 18, 6),
]);

local speed = ui.image('code_btn_x2', 'round_blue') + ui.clickable + ui.size(112, 118) + ui.with([
  ui.text('x%d' % n, 'large', if n == 1 then 'white' else 'gold', text='x%d' % n) + ui.fill(8, 8, 8, 22) + { active: n == 1 }
  for n in [1, 2, 3]
]);

local experience = ui.group('code_obj_battle_normal', [
  ui.gauge('bar', 'fill', '#4FD8FF') + ui.center(0, 0, 'fill', 46) + ui.fill(120, 7, 0, 7),
  ui.badge(null, 'blue') + ui.left(0, 0, 160, 64) + ui.with([ui.text('code_text_level', 'small', 'white') + ui.oneLine + ui.fill(14, 2, 14, 4)]),
]) + ui.top(28, 176, 'fill', 60) + ui.component('Slider', { fill: 'bar/fill', interactable: false });

local boss = ui.group('code_obj_battle_boss', [
  ui.text('code_text_battle_boss_name', 'body', 'white', 'Left') + ui.oneLine + ui.fill(164, 4, 0, 76),
  ui.image('bar', 'track') + ui.fill(120, 62, 0, 14) + ui.with([
    ui.image('code_img_boss_hp_bar_delta', 'fill', 'cream') + ui.fill(6),
    ui.image('code_img_boss_hp_bar', 'fill', 'red') + ui.fill(6),
    ui.text('code_text_boss_hp', 'tiny', 'white') + ui.oneLine,
  ]),
  widgets.icon('code_icon_battle_boss', [], 146) + ui.left(),
]) + ui.top(28, 176, 'fill', 136) + ui.hidden + ui.popIn();

// The heroes

local level(name, color) = ui.text(name, 'tiny', color) + ui.oneLine + ui.bottom(6, 32, 'fill', 40);
local skillSpot = ui.topRight(-8, -36, 72, 72);
local hero = ui.group('code_obj_skill_icon_template', [
  ui.group('face', [
    ui.image('back', 'grade_rare'),
    ui.group('code_obj_awake', [ui.glow('gold', 280) + ui.center() + ui.pulse(), ui.image('back', 'grade_legend')]),
    picture('code_img_unit') + ui.fill(6, 4, 6, 30),
    ui.plate([], '#2A1B33B0') + ui.sliced(0.5) + ui.bottom(8, 8, 'fill', 42),
    ui.image('rim', 'frame', 'cream'),
    ui.plate([], '#2A1B33B8', 'code_obj_unit_die') + ui.fill(3) + ui.hidden,
  ]) + ui.top(0, 0, 156, 176),
  ui.gauge('health', 'code_img_hp_gauge') + ui.sliced(0.5) + ui.bottom(4, 0, 'fill', 32),
  picture('code_img_unitAbility_icon') + skillSpot,
  ui.plate([], '#2A1B33B8', 'code_img_unitAbility_gauge') + ui.sliced(0.4) + skillSpot + ui.zoom(0.92)
  + ui.component('Image', { fillDirection: 'Down', fillAmount: 0 }),
  picture('code_img_skill_die') + ui.tint('#555060') + skillSpot + ui.hidden,
  level('code_text_skill_level', 'white'),
  level('code_text_skill_level_awake', 'gold'),
  level('code_text_skill_level_die', 'white') + ui.component('Text', { color: '#ABA49F' }) + ui.hidden,
  ui.hotspot('code_btn_resurrection', [
    ui.symbol('revive', 96) + ui.center(0, 24) + ui.pulse(1.15, 0.8),
    ui.badge('ui.revival.now', 'green') + ui.bottom(0, 0, 156, 72),
  ]) + ui.hidden,
]);

ui.window([
  joystick,
  ui.image('shade', 'shade', '#2A1B3390') + ui.top(0, 0, 'fill', 260) + ui.turn(180),
  counter('gold', ui.icon('icon', widgets.resourceSprite('gold'), 76), 'code_text_earn_gold') + ui.topLeft(44, 26),
  counter('code_obj_wave', ui.symbol('flag', 76), 'code_text_wave') + ui.topLeft(44, 100),
  ui.text('code_text_stagename', 'small', 'cream') + ui.oneLine + ui.top(0, 24, 500, 48),
  ui.text('code_text_time', 76, 'white') + ui.oneLine + ui.top(0, 70, 400, 92),
  ui.row([speed, ui.iconButton('code_btn_pause', 'pause', 'orange', 112)], 14) + ui.topRight(24, 32),
  ui.group('code_obj_battle_top_break', [experience, boss]),
  ui.grid([hero], [156, 200], 16, align='Bottom') + ui.bottom(16, 28),
  widgets.unused(['code_text_earn_exp']),
]) + ui.component('ui_battle_main')
