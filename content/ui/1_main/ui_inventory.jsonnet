local heroUi = import 'heroUi.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local cell = ui.group('code_obj_element_template', [
  widgets.icon('code_icon_item_template', ['count', 'tier'], 168) + ui.center() + ui.hidden,
  widgets.equipIcon('code_icon_equip_template', 168, ['camp']) + ui.center() + ui.hidden,
]);

ui.window([
  ui.page('blue'),
  ui.panel([
    widgets.tabs([['code_btn_tab_' + tab, 'ui.inventory.' + tab, 'code_obj_%s_on' % tab] for tab in ['all', 'equip', 'item']]) + ui.top(36, 100),
    ui.well([
      widgets.recyclingGrid('code_scrollview_icons', cell, [168, 168], 22, [22, 24]) + ui.fill(0, 8, 0, 0),
      heroUi.emptyNote('bag', 'ui.inventory.empty'),
    ]) + ui.fill(32, 228, 32, 48),
    ui.ribbon('ui.inventory.title') + ui.top(0, -52),
  ]) + ui.fill(20, 120, 20, 190) + widgets.opening,
  ui.backButton('code_btn_back'),
  ui.row([
    ui.button('code_btn_equip_reset', heroUi.symbolBefore('hourglass', 'ui.deco.item.manage.reset', 'body'), 'red'),
    ui.button('code_btn_equip_disassemble', heroUi.symbolBefore('hammer', 'ui.equipDisassemble.execute', 'body'), 'red'),
  ]) + ui.bottomRight(30, 30),
]) + ui.component('ui_inventory')
