local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local rewards = ui.grid([widgets.rewardIcon('code_icon_resource_template', 148)], [148, 148], 14, align='Center');
local above(y) = ui.top(0, -y) + ui.floating;

// The panel grows with the rewards, and takes what stands around it along.
ui.window([
  ui.rays('#FFD23F70', 1200) + ui.center(0, 500) + ui.spin(),
  ui.panel([
    ui.symbol('chest', 320) + above(330),
    ui.ribbon('ui.stageReward.title') + above(52),
    ui.text('code_text_stageno', 'title') + ui.size('fill', 76),
    ui.text('code_text_waveno', 'large', 'accent') + ui.size('fill', 60),
    ui.well([rewards]) + widgets.stacked(0, [20, 30]) + ui.size('fill', 'fit'),
    ui.text('code_text_clearinfo', 'small', 'brown') + ui.component('LocaleText', { key: 'ui.stageReward.info' }) + ui.size('fill', 64),
    widgets.upgradeButton('code_upbtn_get_reward', tone='green', width=500, height=150),
    ui.text('code_text_tap_to_close', 'small', 'cream') + ui.component('LocaleText', { key: 'ui.stageReward.tapToClose' }) + ui.bottom(0, -100, 900, 60) + ui.floating,
  ]) + widgets.stacked(16, [50, 110, 50, 70]) + ui.center(0, -40, 960, 'fit') + widgets.opening,
]) + ui.component('ui_stage_reward_popup')
