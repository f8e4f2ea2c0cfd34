// What the draw's tab, scene and windows share.
local p = import 'particles.libsonnet';
local ui = import 'ui.libsonnet';

{
  local drawUi = self,

  rainbow: ['#ff7ad9', '#ffd84a', '#7dffd8', '#c58bff', '#ffffff'],

  // An opaque night sky with twinkling stars.
  night(name='night'):: ui.image(name, 'Art/Draw/sky') + ui.touchable + ui.with([
    ui.image('pattern', 'pattern', '#FFFFFF0C') + ui.component('Image', { mode: 'Tile' }),
    drawUi.twinkles('stars', 'sparkle', ['#ffffff', '#ffeeb0', '#bcd8ff'], 14, 0.36),
  ]),
  // Particles all over the screen, for as long as it is active.
  twinkles(name, picture, colors, rate, size, rise=0)::
    p.onCanvas(name, [p.aura(picture, colors, rate, 0, size, rise, 3) { shape: 'Box', box: [11, 23, 0], prewarm: true, sizeOverLife: p.fadeInOut }]),
  // An open cardboard box, 900 by 562, with `contents` between its back and its front.
  parcel(contents):: ui.group('parcel', [ui.image('back', 'Art/Draw/parcelBack')] + contents + [ui.image('front', 'Art/Draw/parcelFront')]) + ui.size(900, 562),

  cornerButton(name, label, glyph)::
    ui.button(name, [ui.row([ui.text(label, 'body', 'white') + ui.size('fit'), ui.glyph(glyph, 56)], 8) + ui.center()], 'blue')
    + ui.topRight(36, 56, 280, 120),
  skipButton(name):: drawUi.cornerButton(name, 'ui.randomBox.skip', 'fast'),

  // For a ScreenEffectWindow. A hero is swapped while the screen is still white.
  screenEffects::
    local fade(name, keys) = ui.box(name, 'white') + ui.animate(1, [['alpha', keys]], false);
    ui.group('code_obj_effect', [fade('fade_in_white', [[0.45, 1], [1, 0]]), fade('fade_out_white', [[0, 0], [0.6, 1]])]),
}
