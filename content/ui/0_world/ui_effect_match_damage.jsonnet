local ui = import 'ui.libsonnet';

// A damage number that flies along a curve. The sizes S, M and L each have a glow for the flight and a burst for the hit.
local sizes = { S: 160, M: 240, L: 340 };
local bySize(prefix, draw) = [draw(sizes[size]) + ui.named(prefix + size) + ui.center() for size in std.objectFields(sizes)];

ui.group('ui_effect_match_damage', [
  ui.group('code_obj_curve', [
    ui.group(
      'code_obj_curve_runner',
      bySize('code_obj_hp_adjust_FX_', function(size) ui.glow('orange', size))
      + bySize('code_obj_hit_FX_', function(size) ui.rays('gold', size * 1.5) + ui.popIn())
      + [
        ui.icon('code_img_reward', 'star', 80) + ui.center(),
        ui.group('code_obj_damage', [ui.text('code_text_damage', 'huge', 'white') + ui.oneLine]) + ui.center(0, 100, 600, 110) + ui.popIn(),
      ]
    ) + ui.size(0) + ui.component('CurveRunner'),
  ]) + ui.component('BezierCurve'),
])
