local heroUi = import 'heroUi.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local mode(name, title, hint, outcome) = ui.group('code_obj_' + name, [
  ui.ribbon(title) + ui.top(0, 128),
  ui.panel([ui.text(hint, 'small', 'brown') + ui.top(40, 28, 'fill', 56), ui.well(outcome) + ui.fill(36, 90, 36, 48)]) + ui.bottom(20, 190, 'fill', 340),
]);
local resetResults = ui.row([
  widgets.equipIcon('code_icon_back_item_template', 156),
  widgets.icon('code_icon_equip_exp', ['count'], 156),
], 20, 'Left', [24, 0]);

local tierButton(tier) = ui.button('code_btn_filter_t%d' % tier, [
  ui.text('tier', 'body', text='T%d' % tier) + ui.oneLine + ui.fill(58, 0, 0, 0),
  ui.image('box', 'field') + ui.sliced(0.6) + ui.left(-4, 0, 52, 52),
  ui.glyph('check', 68, 'green') + ui.named('code_img_filter_t%d_check_on' % tier) + ui.left(-8, 6),
], 'plain');
local filter = ui.group('code_obj_filter_category', [
  ui.hotspot('code_btn_close_filter'),
  ui.panel([ui.grid([tierButton(tier) for tier in std.range(1, 10)], [180, 116], 8, 5) + ui.top(0, 38)]) + ui.top(40, 400, 'fill', 330),
]);

local toolbar = ui.row([
  ui.button('code_btn_filter_category', [
    ui.text('ui.equipDisassemble.tiers', 'body', 'white') + ui.oneLine + ui.fill(0, 0, 56, 0),
    ui.glyph('down', 52) + ui.named('code_img_arrow_open') + ui.right(),
    ui.glyph('up', 52) + ui.named('code_img_arrow_close') + ui.right(),
  ], 'blue') + ui.size('fill', 116),
  ui.button('code_btn_select_all', 'ui.equipDisassemble.selectAll', 'green', 'body') + ui.size('fill', 116),
  ui.button('code_btn_deselect_all', 'ui.equipDisassemble.deselectAll', 'plain', 'body') + ui.size('fill', 116),
], 12) + ui.top(36, 96, 'fill', 116);

ui.window([
  ui.page('blue'),
  ui.panel([
    toolbar,
    ui.well([
      ui.scroll('pieces', ui.grid([widgets.equipIcon('code_icon_disassemble', 208, ['camp', 'select', 'minus'])], [208, 208], 28, 4, 'TopLeft', 30)) + ui.fill(0, 8, 0, 0),
      heroUi.emptyNote('bag', 'ui.equipDisassemble.empty'),
    ]) + ui.fill(32, 224, 32, 48),
  ]) + ui.fill(20, 180, 20, 536),
  mode('disassemble', 'ui.equipDisassemble.title', 'ui.equipDisassemble.hint', [
    widgets.resource('equipExp', 'code_text_gain_equip_exp', 76) + ui.center(),
  ]),
  mode('reset', 'ui.equipReset.title', 'ui.equipReset.hint', [
    ui.scroll('results', resetResults, true) + ui.fill(6, 6, 6, 0),
    ui.text('code_text_not_select', 'body', 'brown') + ui.component('LocaleText', { key: 'ui.equipReset.nothingSelected' }),
  ]),
  ui.backButton('code_btn_back'),
  ui.button('code_btn_disassemble', 'code_text_button', 'red') + ui.bottom(0, 30, 480),
  ui.button('code_btn_not_enough', 'code_text_button_not_enough', 'gray') + ui.bottom(0, 30, 480),
  filter,
]) + ui.component('ui_equip_disassemble')
