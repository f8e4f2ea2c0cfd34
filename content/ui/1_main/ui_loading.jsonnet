local ui = import 'ui.libsonnet';

// Paw prints that walk across the screen.
local steps = 5, seconds = 1.5;
local print(i) =
  local lands = i * seconds / (steps + 1);
  ui.group('step', [
    ui.icon('paw', 'paw', 130, 'cream') + ui.turn(-90)
    + ui.animate(seconds, [['scale', [[0, 0.7], [lands + 0.01, 0.7], [lands + 0.14, 1.25], [lands + 0.45, 0.7], [seconds, 0.7]]]]),
  ]) + ui.center((i - (steps - 1) / 2) * 150, if i % 2 == 0 then 130 else 40, 130, 130);

ui.window(
  [ui.page('blue')]
  + [print(i) for i in std.range(0, steps - 1)]
  + [ui.text('ui.loading', 'title', 'white') + ui.center(0, -120, 900, 90)]
) + ui.component('ui_loading')
