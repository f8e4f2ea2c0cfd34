// The paw print that a touch leaves, inside a spreading ring.
local ui = import 'ui.libsonnet';

local fading(seconds, scale, alpha) = ui.alpha(1) + ui.animate(seconds, [['scale', scale], ['alpha', alpha]], false);

ui.group('touch_effect', [
  ui.icon('ring', 'ring', 190, 'white') + fading(0.4, [[0, 0.3], [0.15, 0.8], [0.4, 1]], [[0, 0.9], [0.4, 0]]),
  ui.icon('paw', 'paw', 84, '#FFD9E0') + fading(0.5, [[0, 0.4], [0.1, 1.15], [0.2, 1]], [[0.2, 0.9], [0.5, 0]]),
]) + ui.size(0)
