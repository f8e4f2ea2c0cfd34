local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

ui.window([
  ui.dim,
  ui.rays('#FFD23F70', 1100) + ui.center(0, 520) + ui.spin(),
  ui.symbol('chest', 320) + ui.center(0, 600),
  ui.dialog('ui.stageReward.title', 920, 860, [
    ui.text('code_text_stageno', 'title') + ui.top(60, 116, 'fill', 80),
    ui.text('code_text_waveno', 'large', 'accent') + ui.top(60, 196, 'fill', 64),
    ui.well([ui.row([widgets.rewardIcon('code_icon_resource_template', 170)], 20) + ui.center()]) + ui.top(56, 284, 'fill', 240),
    ui.text('code_text_clearinfo', 'small', 'brown') + ui.component('LocaleText', { key: 'ui.stageReward.info' })
    + ui.top(60, 538, 'fill', 70),
    widgets.upgradeButton('code_upbtn_get_reward', tone='green', width=500, height=150) + ui.bottom(0, 70),
  ], close=null) + ui.center(0, -20) + widgets.opening,
  ui.text('ui.stageReward.tapToClose', 'small', 'cream') + ui.center(0, -530, 900, 60),
]) + ui.component('ui_stage_reward_popup')
