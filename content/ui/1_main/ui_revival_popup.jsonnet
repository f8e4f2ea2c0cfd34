local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

ui.window([
  ui.dim,
  ui.dialog('ui.revival.title', 900, 800, [
    ui.rays('#FFD23F90', 480) + ui.top(0, 30) + ui.spin(),
    widgets.heroIcon('code_icon_targetUnit', 260) + ui.top(0, 136),
    ui.symbol('revive', 130) + ui.top(150, 290) + ui.pulse(1.12),
    ui.text('code_text_dsc') + ui.top(60, 436, 'fill', 130),
    ui.row([ui.button('code_btn_cancel', 'ui.revival.later', 'plain'), ui.button('code_btn_ok', 'ui.revival.now')], 36)
    + ui.bottom(0, 68),
  ], close=null, tone='red') + widgets.opening,
]) + ui.component('ui_revival_popup')
