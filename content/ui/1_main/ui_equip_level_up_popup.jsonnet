local heroUi = import 'heroUi.libsonnet';
local p = import 'particles.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local preview(name, kind=name) = heroUi.stat(kind, [
  ui.text('code_text_equipment_level_up_before', 'large'),
  ui.text('code_text_equipment_level_up_after', 'body', 'good'),
]) + ui.named('code_obj_%s_break' % name);
local fromTo(before, after, size) = ui.row([
  ui.text(before, size) + ui.oneLine + ui.size('fit'),
  ui.glyph('arrow', size, 'green'),
  ui.text(after, size, 'good') + ui.oneLine + ui.size('fit'),
], 12) + ui.center();
local step(name, label, tone) = ui.button('code_btn_' + name, [ui.text('amount', 'body', 'white', text=label) + ui.oneLine + ui.fill(-12, 0)], tone) + ui.size(120, 120);

local piece = ui.group('piece', [
  ui.rays('gold', 520) + ui.top(0, -136) + ui.spin(30),
  widgets.equipIcon('code_icon_equip_level_up', 240, ['camp']) + ui.top(0, 4),
  ui.text('code_text_equipment_level_up_name', 52) + ui.oneLine + ui.top(0, 262, 'fill', 70),
  ui.group('code_obj_level_up_group', [fromTo('code_text_equipment_level_before', 'code_text_equipment_level_after', 58)]) + ui.bottom(0, 0, 'fill', 80),
  ui.group('code_obj_level_up_group_max', [ui.text('code_text_equipment_level_max', 'title', 'gold')]) + ui.bottom(0, 0, 'fill', 80),
  ui.group('code_obj_equipment_level_after_fx', [p.onCanvas('sparkle', [
    p.flash('#fff2b0', 6, 0.35),
    p.burst('star', ['#ffd23f', '#fff6c2', '#9bf06a'], 20, 14, 0.6, 0.8) { shape: 'Sphere' },
  ])]) + ui.top(0, 124, 0, 0),
]) + ui.size('fill', 416);

local counter = ui.row([
  step('minus_10', '-10', 'purple'),
  step('minus', '-1', 'blue'),
  ui.image('target', 'field') + ui.size('fill', 108) + ui.with([fromTo('code_text_count_level_before', 'code_text_count_level_after', 36)]),
  step('plus', '+1', 'blue'),
  step('plus_10', '+10', 'purple'),
], 8) + ui.named('code_obj_count_bg') + ui.size('fill', 120);

// Its count is "owned/required", too long for the square.
local price = ui.group('code_icon_need_resource_template', [
  ui.image('track', 'track') + ui.fill(40, 12, 0, 12),
  ui.icon('code_img_icon', '', 100) + ui.left(),
  ui.text('code_text_count', 44, 'white') + ui.oneLine + ui.fill(100, 14, 24, 16),
]) + ui.center(0, 0, 440, 100) + ui.component('icon_base');

ui.window([
  ui.page('purple'),
  ui.dialog('ui.equip.levelUp.title', 960, 'fit', [
    piece,
    ui.column([preview('battle_power', 'power'), preview('atk'), preview('hp'), preview('arm'), preview('mr')], 12),
    counter,
    ui.group('code_obj_count_bg_max', [
      ui.text('code_text_max_level', 'large', 'accent') + ui.component('LocaleText', { key: 'ui.equip.levelUp.maxLevel' }),
    ]) + ui.size('fill', 100),
    ui.group('code_obj_need_item', [price]) + ui.size('fill', 100),
    widgets.upgradeButton('code_upbtn_level_up', null, 'orange', 520, 150),
  ]) + widgets.stacked(24, [48, 120, 48, 60]) + widgets.opening,
]) + ui.component('ui_equip_level_up_popup')
