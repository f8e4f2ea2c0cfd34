local ui = import 'ui.libsonnet';

// A paw shows the gesture: press, pull, let go.
local gesture = ui.icon('paw', 'Art/Icons/Etc/paw', 150) + ui.center() + ui.animate(1.6, [
  ['position', [[0.3, [0, 0, 0]], [1, [190, -110, 0]], [1.6, [190, -110, 0]]]],
  ['scale', [[0, 1.3], [0.25, 0.9], [1.1, 0.9], [1.35, 1.4]]],
  ['alpha', [[0, 0], [0.2, 1], [1.15, 1], [1.4, 0]]],
]);

ui.window([
  ui.hotspot('code_btn_touch'),
  ui.group('gesture', [gesture]) + ui.center(200, -130, 150, 150),
  ui.group('prompt', [
    ui.text('ui.randomBox.squeeze', 'huge', 'gold') + ui.top(40, 0, 'fill', 120) + ui.pulse(1.06, 0.8),
    ui.text('ui.randomBox.squeeze.hint', 'large', 'white') + ui.bottom(40, 0, 'fill', 70),
  ]) + ui.bottom(0, 170, 'fill', 200) + ui.popIn(),
]) + ui.component('ui_random_box_character_push')
