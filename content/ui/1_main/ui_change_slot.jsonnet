local heroUi = import 'heroUi.libsonnet';
local ui = import 'ui.libsonnet';

ui.window([
  ui.page('purple'),
  heroUi.team('ui.heroTab.edit') + ui.top(0, 60),
  heroUi.collection + ui.fill(20, 830, 20, 210) + ui.with([
    ui.card([ui.text('ui.changeSlot.hint', 'small') + ui.fill(30, 10, 30, 18)]) + ui.top(0, -64, 900, 128),
  ]),
  ui.button('code_btn_save', 'ui.changeSlot.save') + ui.bottom(0, 40, 520, 150),
]) + ui.component('ui_change_slot')
