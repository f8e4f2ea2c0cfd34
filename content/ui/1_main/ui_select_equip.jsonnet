local heroUi = import 'heroUi.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local row(name, surface, button) = surface([
  widgets.equipIcon('code_icon_item', 156, ['camp']) + ui.left(26, 3),
  widgets.icon('code_icon_equipped_hero', ['outline'], 96) + ui.right(270, -26),
  ui.text('code_text_current_equip_name', 'body', 'cocoa', 'Left') + ui.oneLine + ui.topLeft(206, 26, 420, 60),
  ui.row([
    ui.icon('icon', heroUi.picture('statIcon/power'), 64),
    ui.text('code_text_current_equip_battle_power', 'large') + ui.oneLine + ui.size('fit'),
    ui.glyph('arrow', 56, 'green') + ui.named('code_img_battle_power_up') + ui.turn(90) + ui.hidden,
    ui.glyph('arrow', 56, 'red') + ui.named('code_img_battle_power_down') + ui.turn(-90) + ui.hidden,
  ], 10) + ui.bottomLeft(202, 38),
  ui.button('code_btn_change', 'code_text_btn', 'green', 'body') + ui.right(24, 0, 230, 124) + button,
], name) + ui.size('fill', 204);

local current = row('code_obj_select_equip_slot_current_break', ui.well, ui.hidden)
                + ui.with([ui.badge('ui.selectEquip.current', 'blue') + ui.right(34, -2, 210, 64)]);
local candidates = ui.well([
  ui.scroll('pieces', ui.column([row('code_obj_select_equip_slot_template', ui.card, {})], 12, 'Top', 12)) + ui.fill(0, 8, 0, 0),
  heroUi.emptyNote('bag', 'ui.selectEquip.empty'),
]);

ui.window([
  ui.dim,
  ui.dialog('ui.selectEquip.title', 1000, 1240, [
    ui.column([current, candidates + ui.size('fill')], 24) + ui.fill(32, 110, 32, 48),
  ]) + widgets.opening,
]) + ui.component('ui_select_equip')
