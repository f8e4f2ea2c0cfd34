local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

// A banner's picture keeps its left side calm.
local banner = ui.top(18, 18, 'fill', 290);
local action = ui.topLeft(44, 150, 300, 136);
local state(glyph, label) =
  ui.plate([ui.row([glyph, ui.text(label, 'body', 'white') + ui.size('fit')], 10) + ui.center()], '#2A1B33C0')
  + ui.topLeft(44, 168, 300, 100);

local dungeon = ui.card([
  ui.image('code_img_banner') + ui.component('Image', { mode: 'Cover' }) + banner,
  ui.group('code_obj_not_clear_before', [ui.box('veil', '#2A1B3380') + banner, state(ui.glyph('lock', 64), 'ui.battleField.locked')]),
  ui.image('rim', 'outline', 'cocoa') + ui.sliced(0.7) + ui.top(11, 11, 'fill', 304),
  ui.text('code_text_stage_number', 'title', 'white', 'Left') + ui.oneLine + ui.topLeft(48, 50, 560, 76),
  // The tutorial points at this mark to show the go button, so the two share their centre.
  state(ui.glyph('check', 64, 'green'), 'ui.battleField.cleared') + ui.named('code_obj_clear'),
  ui.button('code_btn_go', 'ui.battleField.go') + action,
  ui.button('code_btn_sweep', [
    ui.text('ui.battleField.sweep', 'body', 'white') + ui.top(0, 0, 'fill', 50),
    ui.amount('Art/Icons/invenItem/ticket_sweep_field', 'code_text_remain_ticket', 'small', 'white') + ui.bottom(0, -2),
  ], 'orange') + action,
  ui.row([widgets.rewardIcon('code_icon_reward_item', 110)], 1) + ui.bottom(0, 32),
], 'code_obj_stage_template') + ui.size('fill', 470);

ui.window([
  ui.page('purple'),
  ui.scroll('code_obj_scroll', ui.column([dungeon], 24, padding=[20, 10, 20, 30])) + ui.fill(0, 280, 0, 190),
  ui.ribbon('ui.battleField.title') + ui.top(0, 50),
  ui.image('refill', 'track') + ui.top(0, 196, 720, 64) + ui.with([
    ui.icon('ticket', 'Art/Icons/invenItem/ticket_sweep_field', 84) + ui.left(-10),
    ui.text('ui.battleField.refill', 'tiny', 'white', 'Left') + ui.oneLine + ui.fill(86, 4, 290, 6),
    ui.text('code_text_remainTime', 'small', 'gold', 'Right') + ui.oneLine + ui.fill(400, 4, 28, 6),
  ]),
  ui.backButton('code_btn_back'),
]) + ui.component('ui_battle_field')
