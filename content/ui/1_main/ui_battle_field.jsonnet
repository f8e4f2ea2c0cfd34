local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local action = ui.bottomRight(28, 34, 300, 136);
local dungeon = ui.card([
  ui.image('code_img_banner') + ui.component('Image', { mode: 'Cover' }) + ui.top(18, 18, 'fill', 220),
  ui.image('shade', 'shade', '#2A1B33B0') + ui.top(18, 118, 'fill', 120),
  ui.image('rim', 'outline', 'cocoa') + ui.sliced(0.7) + ui.top(11, 11, 'fill', 234),
  ui.text('code_text_stage_number', 'title', 'white', 'Left') + ui.oneLine + ui.top(48, 152, 'fill', 76),
  ui.row([widgets.rewardIcon('code_icon_reward_item', 136)], 14, 'Left') + ui.bottomLeft(34, 36),
  ui.button('code_btn_go', 'ui.battleField.go') + action,
  ui.button('code_btn_sweep', [
    ui.text('ui.battleField.sweep', 'body', 'white') + ui.top(0, 0, 'fill', 50),
    ui.amount('Art/Icons/invenItem/ticket_sweep_field', 'code_text_remain_ticket', 'small', 'white') + ui.bottom(0, -2),
  ], 'orange') + action,
  ui.group('code_obj_clear', [
    ui.row([ui.glyph('check', 76, 'green'), ui.text('ui.battleField.cleared', 'body', 'good') + ui.size('fit')], 8) + ui.center(),
  ]) + action,
  ui.group('code_obj_not_clear_before', [
    ui.plate([ui.glyph('lock', 110) + ui.center(0, 24)], '#2A1B3390') + ui.sliced(0.8) + ui.top(14, 14, 'fill', 228),
    ui.text('ui.battleField.locked', 'tiny', 'brown') + action,
  ]),
], 'code_obj_stage_template') + ui.size('fill', 430);

ui.window([
  ui.page('purple'),
  ui.scroll('dungeons', ui.column([dungeon], 24, padding=[40, 10, 40, 30])) + ui.fill(0, 280, 0, 190),
  ui.ribbon('ui.battleField.title') + ui.top(0, 50),
  ui.image('refill', 'track') + ui.top(0, 196, 720, 64) + ui.with([
    ui.icon('ticket', 'Art/Icons/invenItem/ticket_sweep_field', 84) + ui.left(-10),
    ui.text('ui.battleField.refill', 'tiny', 'white', 'Left') + ui.oneLine + ui.fill(86, 4, 290, 6),
    ui.text('code_text_remainTime', 'small', 'gold', 'Right') + ui.oneLine + ui.fill(400, 4, 28, 6),
  ]),
  ui.backButton('code_btn_back'),
]) + ui.component('ui_battle_field')
