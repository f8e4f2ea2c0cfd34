local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

// The counters take the top 110 units; a layout with a profile, a title or the buttons reaches down to 250.
// Nothing may show that a layout cannot hide.
local pill(name, children) = ui.image(name, 'track') + ui.with(children);

local counter = pill('code_btn_current_resource_small_template', [
  ui.text('code_text_gold', 38, 'white') + ui.oneLine + ui.fill(66, 4, 22, 6),
  ui.icon('code_img_resource', '', 88) + ui.left(-18),
  ui.text('code_text_stamina_time', 'tiny', 'gold') + ui.oneLine + ui.bottom(22, -32, 200, 40),
  ui.glyph('plus', 40) + ui.named('code_img_plus') + ui.right(12),
  ui.glyph('down', 40) + ui.named('code_img_more') + ui.right(12),
]) + ui.touchable + ui.component('Button') + ui.size(300, 68);

local profile = ui.hotspot('code_btn_profile', [
  ui.image('medal', 'round_orange'),
  ui.icon('paw', 'paw', 84, '#FFFFFF55') + ui.center(0, 6),
  ui.text('code_text_level', 'large', 'white') + ui.oneLine + ui.fill(14, 8, 14, 20),
]) + ui.size(112, 118);
local nickname = ui.group('code_obj_user_id', [
  pill('plate', [ui.text('code_text_id', 'small', 'white', 'Left') + ui.oneLine + ui.fill(28, 4, 20, 6)]),
]) + ui.size(320, 64);

ui.window([
  ui.row([counter], 46) + ui.named('code_obj_resource_group_small') + ui.top(8, 26),
  ui.row([
    profile,
    nickname,
    ui.text('code_text_title', 'title', 'white', 'Left') + ui.oneLine + ui.size('fit'),
    ui.iconButton('code_btn_title_info', 'info', 'blue', 112),
  ], 10, 'Left') + ui.topLeft(24, 132, 'fit', 118),
  ui.row([
    ui.iconButton('code_btn_admin', 'menu', 'purple', 112),
    ui.iconButton('code_btn_notice', 'alert', 'blue', 112),
    ui.iconButton('code_btn_setting', 'gear', 'blue', 112),
  ], 14) + ui.named('code_obj_right') + ui.topRight(24, 132),
  widgets.unused([
    'code_obj_user_profile_base_break',
    'code_img_user_level_gauge',
    'code_obj_red_dot_profile',
    'code_obj_title_info',
    'code_text_hero_exp',
    'code_obj_other_resource',
    'code_btn_close_other_resource',
    'code_obj_product_resource_template',
    'code_btn_post',
    'code_img_post',
    'code_obj_red_dot_post',
  ]),
]) + ui.component('ui_sub_top')
