local drawUi = import 'drawUi.libsonnet';
local palette = import 'palette.libsonnet';
local p = import 'particles.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

// Cards are drawn over every shine, their neighbours' too; the window itself is at 100.
local layer(name, order, children) = ui.group(name, children) + ui.component('Canvas', { overrideSorting: true, sortOrder: order });

local square = ui.top(0, 0, 230, 230);
local rim(color) = ui.image('rim', 'frame', color);
// A rare or higher hero's grade is the card's backing, and the higher grades shine out from behind it. Soul stones and
// common heroes keep the plain one.
local mark(grade, shine=[]) = ui.group('code_img_' + grade, shine + [ui.image('back', 'grade_' + grade), rim(ui.gradeColors[grade])])
                              + ui.component('Image', { color: '#00000000', raycastTarget: false }) + square;
local shine(grade, size) = [layer('shine', 101, [
  ui.glow(ui.gradeColors[grade], size) + ui.center() + ui.pulse(1.12, 1.4),
  ui.rays(palette.grades[grade][0], size) + ui.center() + ui.spin(9),
  p.onCanvas('sparks', [p.aura('sparkle', [palette.grades[grade][0], '#ffffff'], 6, 1.5, 0.4, 1.3, 1.2) { radius: [1.1, 1.5] }]),
])];

local card(row) = ui.group('code_obj_random_box%d_template' % row, [
  ui.group('plain', [ui.plate([ui.glow('#FFFFFF70', 230) + ui.center()], '#7F78B8') + ui.fill(8), rim('cream')]) + square,
  mark('rare'),
  mark('epic', shine('epic', 520)),
  mark('legend', shine('legend', 660)),
  ui.icon('code_img_character', '', 206) + ui.top(0, 10),
  ui.icon('code_img_soul_stone', '', 170) + ui.top(0, 22),
  ui.text('code_text_get_number', 'large', 'white', 'Right') + ui.topRight(18, 162, 150, 60),
  ui.icon('code_img_soulstone_20', '', 92) + ui.topLeft(-8, 146)
  + ui.with([ui.text('count', 'large', 'white', 'Right', '×20') + ui.left(70, 0, 150, 60)]),
  ui.badge('ui.randomBox.new', 'red', 'code_img_new') + ui.topLeft(-12, -16) + ui.turn(10) + ui.pulse(1.1, 0.9),
  ui.gauge('code_slider_random_box_gauge', 'fill', 'blue', 'code_text_random_box_gauge') + ui.bottom(0, 0, 216, 52)
  + ui.component('Slider', { fill: 'fill', interactable: false }),
  widgets.unused(['code_obj_mileage_base', 'code_text_mileage', 'code_btn_unit_info']),
]) + ui.size(230, 292) + ui.popIn(0.14 * row - 0.1);

local title = ui.ribbon('ui.randomBox.result', 'purple') + ui.center(0, 710, 760, 140) + ui.popIn();
local row(number) = ui.row([card(number)], 24) + ui.named('code_obj_random_box_group_%d' % number) + ui.center(0, 70 + 350 * (2 - number), 1040, 292);

ui.window([
  drawUi.night('code_img_bg'),
  ui.rays('#F0B8FF30', 2000) + ui.center(0, 90) + ui.spin(60),
  ui.glow('#C9A0FF90', 1500) + ui.center(0, 90),
  layer('cards', 102, [title] + std.map(row, [1, 2, 3])),
  ui.row([
    ui.button('code_btn_ok', [ui.text('code_text_ok', 'title', 'white') + ui.component('LocaleText', { key: 'ui.btn.ok' })]) + ui.size(400, 180),
    widgets.upgradeButton('code_upbtn_go_random_box', width=520, height=180),
  ], 30) + ui.center(0, -680),
  widgets.unused(['code_obj_mileage_group', 'code_text_basic_mileage_dsc', 'code_text_basic_mileage', 'code_text_total_mileage', 'code_btn_result_confirm']),
]) + ui.component('ui_random_box_character_result', { singleScale: 2.2 })
