// What the settings window and the account's other windows are built from, on top of ui.libsonnet.
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local labelOf(label, size, align) = (if std.isString(label) then ui.text(label, size, 'cocoa', align) else label);

{
  // A dialog that rises over the lobby, which takes no taps meanwhile.
  sheet(className, dialog):: ui.window([
    ui.dim + ui.touchable + widgets.fade(0, 1, 0.15),
    ui.group('sheet', [dialog]) + widgets.slideIn(0, -1400, 0.22),
  ]) + ui.component(className),

  // A heading over a well that holds the rows, one below the other.
  section(heading, rows, spacing=12, padding=[24, 20])::
    ui.column([
      ui.group('heading', [labelOf(heading, 'body', 'Left') + ui.oneLine + ui.fill(16, 0)]) + ui.size('fill', 52),
      ui.well(rows) + widgets.stacked(spacing, padding) + ui.size('fill', 'fit'),
    ], 6) + ui.named('section'),
  // A symbol and a label, with a control at the far end.
  line(symbol, label, control, height=110)::
    ui.group('line', [
      ui.symbol(symbol, 80) + ui.left(8),
      labelOf(label, 'body', 'Left') + ui.oneLine + ui.fill(108, 0, control.across.length + 24, 0),
      control + ui.right(8),
    ]) + ui.size('fill', height),
  // Buttons that share the width.
  across(buttons, height=116, spacing=12)::
    ui.row([button + ui.size('fill', height) for button in buttons], spacing) + ui.size('fill', height),

  // One of several. `mark` names the face that shows while it is the chosen one.
  choice(name, label, mark)::
    ui.group(name, [
      ui.image('bg', 'button_plain') + ui.with([
        ui.image(mark, 'button_yellow') + ui.with([ui.glyph('check', 56, 'green') + ui.topRight(-8, -14)]),
      ]),
      labelOf(label, 'small', 'Center') + ui.oneLine + ui.fill(14, 8, 14, 24),
    ]) + ui.clickable,
  // A button that leads somewhere else.
  link(name, symbol, label, size='small')::
    ui.button(name, [
      ui.symbol(symbol, 72) + ui.left(),
      labelOf(label, size, 'Left') + ui.fill(88, 0, 0, 0),
    ], 'plain'),
  // A hero in a circle of light.
  mascot(hero, size)::
    ui.group('mascot', [
      ui.rays('#FFD23F90', size * 1.25) + ui.center() + ui.spin(30),
      ui.icon('hero', 'Art/Icons/Unit_long/' + hero, size) + ui.center(),
    ]) + ui.size(size),
}
