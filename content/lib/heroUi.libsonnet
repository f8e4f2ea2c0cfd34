// What the hero and equipment screens share, on top of widgets.libsonnet.
//
// HEROES  team(title) and collection are the two halves of a HeroRoster; stage(children) is the room left for the model
// STATS   stat(kind, values, iconName): kind is hp, atk, arm, mr, critical or power
// OTHER   picture(path), symbolAbove / symbolBefore(symbol, key), emptyNote(symbol, key)
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local heroCard(name, width) =
  local height = width * 7 / 5;
  ui.group(name, [ui.group('code_btn_icon', [
    ui.image('code_img_back', 'grade_common'),
    ui.image('code_img_icon') + ui.component('Image', { mode: 'Fit' }) + ui.fill(10, 12, 10, 44),
    ui.plate([ui.text('code_text_name', if width > 250 then 'body' else 'small', 'white') + ui.oneLine + ui.fill(12, 2, 12, 6)], '#2A1B33B0')
    + ui.bottom(6, 6, 'fill', width * 0.26),
    ui.image('code_img_front_bg'),
    ui.stars('code_obj_star', 5, width * 0.19) + ui.bottom(0, width * 0.25),
    ui.text('code_text_level', 46, 'white', 'TopLeft') + ui.oneLine + ui.component('Text', { lineSpacing: 0.8 }) + ui.topLeft(26, 22, 110, 96),
    widgets.privateWeaponMark(width * 0.3) + ui.topRight(12, 14, width * 0.3, width * 0.3),
    ui.image('code_img_select', 'outline', 'gold') + ui.sliced(1.4) + ui.fill(-10)
    + ui.with([ui.glyph('check', 96, 'green') + ui.topRight(-14, -18) + ui.pulse(1.15, 0.8)]),
    ui.group('stones', [
      widgets.progressGauge('code_img_stone_count_bg', 'blue') + ui.fill(26, 0, 0, 0),
      ui.icon('code_img_soul_stone', '', 64) + ui.left(-6),
    ]) + ui.bottom(8, -54, 'fill', 48),
  ]) + ui.clickable]) + ui.center(0, 0, width, height) + ui.component('icon_base') + widgets.wobble(2.5);

{
  local heroUi = self,

  picture(path):: 'Art/Icons/' + path,

  // Heroes

  // The first seat is the middle one.
  team(title)::
    local seats = [[0, 34], [-345, 0], [345, 0]];
    ui.group('team', [
      ui.group('light', [ui.rays('#FFFFFF70', 1300) + ui.center() + ui.spin(60)]) + ui.center(0, -20, 0, 0),
    ] + [
      ui.image('podium', 'UI/Heroes/podium') + ui.bottom(seat[0], seat[1], 350, 170)
      for seat in std.reverse(seats)
    ] + [
      ui.group('code_obj_hero_pos', [ui.group('seat') + ui.bottom(seat[0], seat[1] + 330, 0, 0) for seat in seats]),
      heroCard('code_icon_unit_selected', 270) + ui.hidden,
      ui.ribbon(title) + ui.top(0, 0, 560),
    ]) + ui.size('fill', 690),
  collection:: ui.panel([
    ui.scroll('roster', ui.grid([heroCard('code_icon_unit', 220) + ui.hidden], [220, 308], [22, 76], 4, 'Top', [0, 30, 0, 90]))
    + ui.fill(16, 72, 16, 34),
  ], 'collection'),
  // Between the detail window's header and its pages.
  stage(children):: ui.group('stage', children) + ui.fill(0, 380, 0, 740),

  // Stats

  // Its picture and name at the left, and the texts of `values` at the right.
  stat(kind, values, iconName='icon'):: ui.well([
    ui.row([
      ui.icon(iconName, heroUi.picture('statIcon/' + kind), 68),
      ui.text('ui.stat.' + kind, 'small', 'brown', 'Left') + ui.oneLine + ui.size('fill', 60),
    ] + [value + ui.oneLine + ui.size('fit', 60) for value in values], 10, 'Left') + ui.fill(16, 6, 24, 0),
  ]) + ui.size('fill', 92),

  // Other

  // Labels for a button: a symbol above a word, and a symbol before one.
  symbolAbove(symbol, key):: [
    ui.symbol(symbol, 84) + ui.top(0, 0),
    ui.text(key, 'tiny', 'white') + ui.oneLine + ui.bottom(-8, 2, 'fill', 44),
  ],
  symbolBefore(symbol, key, size='large'):: [
    ui.row([ui.symbol(symbol, 76), ui.text(key, size, 'white') + ui.oneLine + ui.size('fit')], 12) + ui.center(),
  ],
  emptyNote(symbol, key):: ui.group('code_obj_empty', [
    ui.symbol(symbol, 200) + ui.alpha(0.6) + ui.center(0, 80),
    ui.text(key, 'body', 'brown') + ui.center(60, -100, 'fill', 130),
  ]),
}
