local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

ui.window([
  ui.dim,
  ui.dialog('ui.setting.info.withdraw', 920, 860, [
    ui.glow('#F2564B70', 320) + ui.top(0, 50),
    ui.symbol('skull', 190) + ui.top(0, 116),
    ui.well([ui.text('code_text_message') + ui.fill(32, 20)]) + ui.top(0, 336, 800, 280),
    ui.row([
      ui.button('code_btn_cancel', 'ui.btn.cancel', 'plain'),
      ui.button('code_btn_ok', 'code_text_withdraw', 'red'),
    ], 36) + ui.bottom(0, 68),
  ], null, 'red') + widgets.opening,
]) + ui.component('ui_confirm_withdraw')
