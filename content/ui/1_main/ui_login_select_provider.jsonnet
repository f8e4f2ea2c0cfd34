local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local provider(name, symbol, tone) =
  ui.button('code_btn_' + name, [
    ui.symbol(symbol, 84) + ui.left(10),
    ui.text('ui.login.provider.' + name, 'large', if tone == 'plain' then 'cocoa' else 'white') + ui.fill(110, 0, 40),
  ], tone) + ui.size('fill', 132);

local consent = ui.group('code_obj_termsofservice', [
  ui.image('code_btn_check', 'field')
  + ui.with([ui.glyph('check', 76, 'green') + ui.center() + ui.named('code_obj_check') + ui.hidden])
  + ui.clickable + ui.left(0, 0, 110, 110),
  ui.text('ui.login.terms', 'small', 'cocoa', 'Left') + ui.named('code_text_termsofservice') + ui.fill(134, 0, 0),
]) + ui.size('fill', 120);

local server = ui.well([
  ui.symbol('globe', 76) + ui.left(24),
  ui.text('ui.login.server', 'body', 'brown', 'Left') + ui.left(116, 0, 160, 70),
  ui.text('code_text_server_name', 'large', 'cocoa', 'Left') + ui.left(270, 0, 190, 70),
  ui.button('code_btn_select_server', 'ui.login.changeServer', 'blue', 'body') + ui.right(14, -2, 250, 112),
]) + ui.size('fill', 140);

// The panel grows with what it offers, from the foot of the screen, so that the title stays in sight.
ui.window([
  ui.dialog('ui.login.provider.title', 880, 'fit', [
    provider('google', 'star', 'blue'),
    provider('apple', 'moon', 'purple'),
    provider('kakao', 'chat', 'orange'),
    provider('line', 'mail', 'green'),
    provider('guest', 'paw', 'plain'),
    consent,
    server,
    ui.inputField('code_inputfield_apple_reivew', 'ui.login.reviewPassword', masked=true) + ui.size('fill', 116),
    provider('apple_review', 'key', 'red'),
  ], close=null)
  + ui.component('LineLayout', { vertical: true, spacing: 16, alignment: 'Top', padding: { left: 64, top: 116, right: 64, bottom: 64 } })
  + ui.bottom(0, 110) + widgets.opening,
  widgets.unused(['code_btn_cancel', 'code_text_cancel', 'code_btn_ok', 'code_text_ok']),
]) + ui.component('ui_login_select_provider')
