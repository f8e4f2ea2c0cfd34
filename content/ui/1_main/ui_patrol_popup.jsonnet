local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local marcher(id, x, seconds) = ui.group(id, [
  ui.icon('figure', 'Art/Icons/Unit_long/' + id, 270) + ui.center() + ui.animate(seconds, [
    ['position', [[seconds * i / 4, [0, 14 * (i % 2), 0]] for i in std.range(0, 4)]],
    ['rotation', [[0, [0, 0, -4]], [seconds / 2, [0, 0, 4]], [seconds, [0, 0, -4]]]],
  ]),
]) + ui.bottom(x, 14, 270, 270);

local parade = ui.group('parade', [
  ui.image('code_img_result', 'Banner/theme_garden') + ui.component('Image', { mode: 'Cover' }) + ui.fill(8),
  ui.image('rim', 'outline', 'cocoa'),
  marcher('022_neel', -240, 1.1),
  marcher('013_nepe', 240, 1),
  marcher('048_lucrecia', 0, 0.9),
]);

local title = ui.text('code_text_title', 'title', 'white') + ui.component('LocaleText', { key: 'ui.patrol.title' });

local clock = ui.group('code_obj_patrolreward_time', [
  ui.amount('Art/Icons/Etc/clock', 'code_text_reward_time', 'title') + ui.topLeft(0, 0),
  ui.text('code_text_limit_time', 'small', 'brown', 'Right') + ui.topRight(6, 22, 400, 50),
  ui.gauge('code_slider_progress') + ui.bottom(0, 0, 'fill', 52) + ui.component('Slider', { fill: 'fill', interactable: false }),
]);

local perMinute = ui.row([
  ui.plate([
    ui.icon('code_img_resource', '', 64) + ui.left(12),
    ui.text('code_text_resource', 'small') + ui.oneLine + ui.fill(78, 0, 12, 0),
  ], 'sand', 'code_obj_resource_template') + ui.size(272, 84),
], 12) + ui.named('code_obj_time_give_resource');

ui.window([
  ui.dim + ui.alpha(0.6),
  ui.dialog([title], 960, 1360, [
    parade + ui.top(0, 110, 840, 350),
    clock + ui.top(0, 480, 840, 146),
    perMinute + ui.top(0, 650),
    ui.text('ui.patrol.gathered', 'small', 'brown') + ui.top(0, 762, 840, 50),
    ui.well([
      ui.row([widgets.rewardIcon('code_icon_resource_template', 190)], 30) + ui.center(),
      ui.group('code_obj_clear_reward_back', [ui.text('ui.patrol.empty', 'body', 'brown') + ui.fill(40, 20)]),
    ]) + ui.top(0, 816, 840, 260),
    ui.row([
      widgets.upgradeButton('code_upbtn_patrol_immediately', width=410),
      widgets.upgradeButton('code_upbtn_get_reward', 'ui.patrol.collect', 'green', 410),
    ], 20) + ui.bottom(0, 70),
  ]) + widgets.opening,
]) + ui.component('ui_patrol_popup')
