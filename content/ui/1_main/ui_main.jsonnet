local ui = import 'ui.libsonnet';

// The chosen face stands out of the bar, and covers the other.
local tab(name, symbol) =
  local label(size) = ui.text('ui.main.tab.' + name, size, 'white') + ui.oneLine + ui.bottom(12, 22, 'fill', 54);
  ui.group('code_btn_' + name, [
    ui.image('code_obj_%s_off' % name, 'tab_off') + ui.fill(0, 0, 0, -30),
    ui.symbol(symbol, 112) + ui.bottom(0, 68),
    label('small'),
    ui.group('code_obj_%s_on' % name, [
      ui.image('face', 'tab_on') + ui.fill(-6, -36, -6, -30),
      ui.group('emblem', [ui.symbol(symbol, 176) + ui.center() + ui.popIn()]) + ui.bottom(0, 74, 176, 176),
      label('large'),
    ]) + ui.hidden,
  ]) + ui.clickable + ui.size('fill', 194);

// A page leaves 260 at the top for the top bar, and 230 at the bottom for the tabs.
local page(template, name) = ui.instance('UI/1_main/' + template, 'code_obj_%s_break' % name) + ui.hidden;

ui.window([
  ui.group('code_obj_main', [
    page('shopTab', 'shop'),
    page('heroTab', 'hero'),
    page('battleTab', 'battle'),
    page('randomBoxTab', 'randombox'),
    ui.box('code_obj_bottom', 'cocoa') + ui.touchable + ui.bottom(0, 0, 'fill', 170) + ui.with([
      ui.row([tab('shop', 'bag'), tab('hero', 'cat'), tab('battle', 'swords'), tab('randombox', 'box')], 8, 'Bottom', [8, 0])
      + ui.bottom(0, 0, 'fill', 194),
    ]),
  ]),
]) + ui.component('ui_main')
