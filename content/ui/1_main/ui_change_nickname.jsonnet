local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

ui.window([
  ui.dim,
  ui.dialog('ui.changeNickname.title', 900, 860, [
    ui.rays('#FFD23F90', 310) + ui.top(0, 56) + ui.spin(30),
    ui.symbol('cat', 190) + ui.top(0, 116),
    ui.image('code_btn_gem', 'track') + ui.touchable + ui.component('Button') + ui.topRight(48, 116, 220, 64) + ui.with([
      ui.text('code_text_owned_gem', 'small', 'white') + ui.oneLine + ui.fill(60, 4, 20, 6),
      ui.icon('gem', widgets.resourceSprite('gem'), 80) + ui.left(-16),
    ]),
    ui.text('code_text_free_change_dsc', 'small', 'brown') + ui.top(0, 336, 780, 110),
    ui.inputField('code_inputfield_nickname', 'ui.changeNickname.hint') + ui.top(0, 464, 756),
    ui.row([
      ui.button('code_btn_cancel', 'ui.btn.cancel', 'plain') + ui.size(320, 170),
      widgets.upgradeButton('code_upbtn_ok', 'ui.changeNickname.ok', width=400),
    ], 36) + ui.bottom(0, 64),
  ]) + widgets.opening,
]) + ui.component('ui_change_nickname')
