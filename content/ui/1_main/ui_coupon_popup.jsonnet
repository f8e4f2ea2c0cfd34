local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

ui.window([
  ui.dim,
  ui.dialog('ui.coupon.title', 900, 820, [
    ui.rays('#FFD23F90', 330) + ui.top(0, 56) + ui.spin(30),
    ui.symbol('gift', 200) + ui.top(0, 120),
    ui.text('ui.coupon.dsc', 'small', 'brown') + ui.named('code_text_free_change_dsc') + ui.top(0, 346, 780, 100),
    ui.inputField('code_inputfield_coupon', 'ui.coupon.hint') + ui.top(0, 464, 756),
    ui.row([
      ui.button('code_btn_cancel', 'ui.btn.close', 'plain'),
      widgets.upgradeButton('code_upbtn_ok', 'ui.coupon.redeem', 'green', 360, 136),
    ], 36) + ui.bottom(0, 64),
  ], null) + widgets.opening,
]) + ui.component('ui_coupon_popup')
