local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

// The middle of the page stays clear for the battle behind it.
local shade = ui.image('shade', 'shade', '#2A1B3390');

local sign = ui.card([
  ui.text('code_text_stagename', 'title') + ui.oneLine + ui.fill(150, 20, 60, 70),
  ui.image('progress', 'track') + ui.bottom(40, -12, 400, 64) + ui.with([
    ui.symbol('flag', 76) + ui.left(-10, 6),
    ui.text('code_text_wave', 'small', 'white') + ui.oneLine + ui.fill(64, 4, 20, 6),
  ]),
  ui.symbol('tower', 190) + ui.left(-40, 14),
  ui.group('code_obj_boss_icon', [
    ui.symbol('skull', 120) + ui.center(0, 16) + ui.pulse(1.1),
    ui.badge('ui.main.boss') + ui.bottom(0, -6),
  ]) + ui.right(-76, 0, 140, 150),
], 'sign') + ui.top(0, 310, 760, 170);

local shortcut(name, symbol, tone, dot=true) = ui.image('code_btn_' + name, 'button_' + tone) + ui.clickable + ui.size(184, 176) + ui.with([
  ui.symbol(symbol, 148) + ui.center(0, 26),
  ui.text('ui.main.' + name, 'small', 'white') + ui.oneLine + ui.bottom(-14, 14, 'fill', 46),
] + (if dot then [ui.redDot('code_obj_red_dot_' + name)] else []));

ui.window([
  shade + ui.top(0, 0, 'fill', 420) + ui.turn(180),
  shade + ui.bottom(0, 0, 'fill', 620),
  sign,
  shortcut('stagereward', 'chest', 'blue') + ui.bottomLeft(32, 290),
  shortcut('dungeon', 'map', 'purple', false) + ui.bottomRight(32, 290),
  shortcut('patrol', 'tent', 'green') + ui.bottomRight(32, 500),
  widgets.upgradeButton('code_upbtn_battle', width=540, height=200) + ui.bottom(0, 280),
  ui.row([
    ui.button('code_btn_admin_' + action, [ui.text('label', 'small', 'white', text=action)], 'purple') + ui.size(260, 120)
    for action in ['victory', 'defeat', 'previous']
  ]) + ui.named('code_obj_admin') + ui.center() + ui.hidden,
])
