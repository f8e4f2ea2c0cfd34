local drawUi = import 'drawUi.libsonnet';
local p = import 'particles.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local boxRows = (import '../../tables/randomBoxes.pack.jsonnet')['tables/RandomBoxItemData.json'];
local chanceOf(prefix) = std.foldl(function(sum, row) sum + row.percent, [
  row
  for row in boxRows
  if row.randomBoxId == 'unitRandomBox' && std.startsWith(row.groupId, prefix)
], 0);
local odds(label, color, groups) = ui.group('odds', [
  ui.badge(label, color) + ui.top(0, 0, 'fill', 54),
  ui.text('chance', 'body', 'white', text='%d%%' % chanceOf(groups)) + ui.bottom(0, 0, 'fill', 52),
]) + ui.size(182, 110);

local guest(id, x, y, size, turn, seconds) = ui.group(id, [
  ui.icon('figure', 'Art/Icons/4_dialog/%s/body_idle' % id, size) + ui.center() + ui.bob(16, seconds),
]) + ui.center(x, y, size, size) + ui.turn(turn);

local showcase = ui.group('code_obj_back', [
  ui.rays('#F0B8FF70', 1700) + ui.center(0, 60) + ui.spin(40),
  ui.glow('#FFC8F0F0', 1300) + ui.center(0, 40) + ui.pulse(1.08, 3),
  drawUi.parcel([
    guest('014_selachi', -250, 310, 560, 13, 2.9),
    guest('012_tepes', 255, 310, 560, -13, 2.5),
    guest('050_arzen', 0, 345, 680, 0, 3.3),
  ]) + ui.center(0, -215) + ui.zoom(0.92),
  p.onCanvas('sparks', [p.aura('star', drawUi.rainbow, 7, 4.4, 0.4, 2.2, 2.4) { prewarm: true, radius: [3, 4.6], spin: [-90, 90] }]) { position: [0, -200, 0] },
]);

ui.window([
  drawUi.night(),
  showcase + ui.center(0, 130, 1080, 1000),
  ui.group('code_obj_random_box_info', [
    ui.ribbon('code_text_random_box_title', 'purple') + ui.top(0, 0, 760, 140),
    ui.text('code_text_message', 'body', 'white') + ui.top(0, 138, 980, 60),
  ]) + ui.top(0, 270, 1080, 220),
  ui.plate([
    ui.row([odds('ui.grade.' + grade, ui.gradeColors[grade], 'hero_' + grade) for grade in ['legend', 'epic', 'rare', 'common']]
           + [odds('ui.main.randomBox.stones', '#F078B4', 'stones')], 10) + ui.top(0, 22),
    ui.group('code_obj_term', [ui.text('code_text_term', 'tiny', 'cream', outline=false)]) + ui.bottom(20, 14, 'fill', 46),
  ], '#2A1B33C8') + ui.bottom(0, 460, 1000, 200),
  ui.row([
    widgets.upgradeButton('code_upbtn_random_box_1', tone='blue', width=440, height=180),
    widgets.upgradeButton('code_upbtn_random_box_10', width=530, height=180),
  ], 30) + ui.bottom(0, 256),
  widgets.unused([
    'code_text_message_guild',
    'code_text_epic_fix',
    'code_text_admin_mileage',
    'code_text_plus_notice',
    'code_obj_epic_fix',
    'code_obj_admin',
    'code_btn_detail_probability',
    'code_btn_random_box_history',
    'code_btn_arrow_l',
    'code_btn_arrow_r',
    'code_btn_epic_fix_info',
    'code_btn_change_wish_list',
  ]),
])
