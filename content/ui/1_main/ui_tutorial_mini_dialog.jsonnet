local ui = import 'ui.libsonnet';

// The speaker peeks over the balloon and goes wherever it goes.
local speaker(side) = ui.group('code_obj_%s_position' % side, [
  ui.icon('code_img_%s_character' % side) + ui.size(360, 420) + ui.popIn(),
]) + (if side == 'left' then ui.topLeft else ui.topRight)(20, -350, 360, 420);

local balloon = ui.group('code_obj_text_balloon', [
  speaker('left'),
  speaker('right'),
  ui.image('paper', 'panel'),
  ui.text('code_text_explan', 46, align='Left') + ui.fill(64, 40, 100, 52),
]) + ui.center(0, 0, 1000, 290);
local more = ui.group('more', [ui.glyph('down', 56, 'orange') + ui.bob(-12, 0.8)]) + ui.bottomRight(44, 52, 56, 56);

// The top anchors leave room for the speaker, and the middle one at the bottom for the lobby's tabs.
local anchor(name, place, x, y, children=[]) = ui.group('code_obj_' + name, children) + place(x, y, 0, 0);

ui.window([
  ui.dim + ui.named('code_img_dim') + ui.tint('#1A0F22A0') + ui.component('Image', { hole: '../code_obj_dim_mask' }),
  ui.group('code_obj_dim_mask') + ui.center(0, 0, 240, 240) + ui.component('HoleMask'),
  ui.group('anchors', [
    anchor('lt', ui.topLeft, 40, 470),
    anchor('t', ui.top, 0, 470),
    anchor('rt', ui.topRight, 40, 470),
    anchor('l', ui.left, 40, 0),
    anchor('c', ui.center, 0, 0, [balloon + ui.with([more])]),
    anchor('r', ui.right, 40, 0),
    anchor('lb', ui.bottomLeft, 40, 30),
    anchor('b', ui.bottom, 0, 250),
    anchor('rb', ui.bottomRight, 40, 30),
  ]),
  ui.group('code_btn_close') + ui.touchable + ui.component('Button'),
]) + ui.component('ui_tutorial_mini_dialog')
