local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

// The middle of the page stays clear for the battle behind it.
local shade = ui.image('shade', 'shade', '#2A1B3390');

local sign = ui.card([
  ui.text('code_text_stagename', 'title') + ui.oneLine + ui.fill(36, 14, 36, 62),
  ui.image('progress', 'track') + ui.bottom(0, -8, 400, 60) + ui.with([
    ui.symbol('flag', 72) + ui.left(-10, 6),
    ui.text('code_text_wave', 'small', 'white') + ui.oneLine + ui.fill(64, 4, 20, 6),
  ]),
  ui.group('code_obj_boss_icon', [
    ui.symbol('skull', 116) + ui.center(0, 16) + ui.pulse(1.1),
    ui.badge('ui.main.boss') + ui.bottom(0, -6),
  ]) + ui.left(-116, 10, 140, 150),
], 'sign') + ui.bottom(0, 500, 580, 150);

local shortcut(name, symbol, tone, dot=true) = ui.image('code_btn_' + name, 'button_' + tone) + ui.clickable + ui.size(200, 180) + ui.with([
  ui.symbol(symbol, 136) + ui.center(0, 34),
  ui.text('ui.main.' + name, 'small', 'white') + ui.oneLine + ui.bottom(10, 20, 'fill', 46),
] + (if dot then [ui.redDot('code_obj_red_dot_' + name)] else []));

ui.window([
  shade + ui.top(0, 0, 'fill', 420) + ui.turn(180),
  shade + ui.bottom(0, 0, 'fill', 620),
  sign,
  shortcut('stagereward', 'chest', 'blue') + ui.bottomLeft(28, 270),
  shortcut('dungeon', 'map', 'purple', false) + ui.bottomRight(28, 270),
  shortcut('patrol', 'tent', 'green') + ui.bottomRight(28, 478),
  ui.group('start', [widgets.upgradeButton('code_upbtn_battle', width=420, height=160)]) + ui.bottom(0, 288, 420, 160) + ui.zoom(1.3),
  ui.row([
    ui.button('code_btn_admin_' + action, [ui.text('label', 'small', 'white', text=action)], 'purple') + ui.size(260, 120)
    for action in ['victory', 'defeat', 'previous']
  ]) + ui.named('code_obj_admin') + ui.center() + ui.hidden,
])
