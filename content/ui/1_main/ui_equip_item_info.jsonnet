local heroUi = import 'heroUi.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local stat(name, kind=name) = heroUi.stat(kind, [ui.text('code_text_' + name, 'large')]) + ui.named('code_obj_' + name);
local action(name, symbol, key, tone) = ui.button('code_btn_' + name, heroUi.symbolAbove(symbol, key), tone) + ui.size('fill', 166);

ui.window([
  ui.dim,
  ui.dialog('ui.equipInfo.title', 940, 'fit', [
    ui.group('piece', [
      ui.rays('gold', 400) + ui.left(-70) + ui.spin(30),
      widgets.equipIcon('code_icon_equip', 240, ['camp']) + ui.left(10),
      ui.text('code_text_item_name', 52, 'cocoa', 'Left') + ui.oneLine + ui.topLeft(290, 14, 540, 76),
      ui.text('code_text_item_desc', 'small', 'brown', 'TopLeft') + ui.fill(290, 100, 0, 0),
    ]) + ui.size('fill', 270),
    ui.column([
      heroUi.stat('power', [ui.text('code_text_equip_battle_power', 'large', 'accent')]) + ui.named('code_obj_battle_power'),
      stat('atk'),
      stat('hp'),
      stat('arm'),
      stat('mr'),
      stat('crit', 'critical'),
    ], 12),
    ui.row([
      action('unequip', 'bag', 'ui.unequip', 'purple'),
      action('change', 'swords', 'ui.change', 'blue'),
      action('equip_disassemble', 'hammer', 'ui.equipDisassemble.execute', 'red'),
      action('equip_reset', 'hourglass', 'ui.deco.item.manage.reset', 'red'),
    ], 12) + ui.size('fill', 166),
    ui.button('code_btn_level_up', heroUi.symbolBefore('anvil', 'ui.btn.levelup'), 'orange') + ui.size(520, 150),
  ]) + widgets.stacked(26, [52, 112, 52, 60]) + widgets.opening,
]) + ui.component('ui_equip_item_info')
