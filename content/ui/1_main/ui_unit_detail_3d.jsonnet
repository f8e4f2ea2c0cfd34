// The stage of the hero detail window, on a canvas behind it. The turntable turns with the hero.
local heroUi = import 'heroUi.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local ui = import 'ui.libsonnet';

local unit = 218;
local floor = -262;

local turntable = s.model('turntable', [
  s.cylinder([0, -0.36, 0], [3.0, 0.2, 3.0], '#d98c1f') { facets: 48 },
  s.cylinder([0, -0.17, 0], [2.7, 0.26, 2.7], '#c7354f') { facets: 48 },
  s.torus([0, -0.05, 0], 2.82, 0.13, '#ffd23f'),
  s.cylinder([0, -0.04, 0], [2.6, 0.06, 2.6], '#fff0d0') { facets: 48 },
  // Where the hero's feet touch the top, so that it stands on the turntable rather than before a picture of one.
  s.cylinder([0, -0.005, 0], [1.2, 0.02, 1.2], '#dcbf8a') { facets: 48 },
  s.star([0, -0.18, 1.36], 0.19, '#ffe27a') { around: 12 },
]);

local growth = ui.group('code_obj_character_levelup_ch_fx_3d', [p.onCanvas('sparkle', [
  p.pillar('#ffe9a080', 2.6, 4, 0.7),
  p.fountain('star', ['#ffd23f', '#fff6c2'], 18, 7, 0.34, 1),
  p.aura('arrow', ['#9bf06a', '#ffffff'], 22, 1.3, 0.36, 3.6, 0.7) { looping: false, duration: 0.45 },
], unit)]) + ui.center(0, floor, 0, 0) + ui.component('DelaySetDeactive', { waitTime: 1.3 });

ui.canvas('ui_unit_detail_3d', 90, [
  ui.box('wall', '#2B1B4D'),
  heroUi.stage([
    ui.image('hall', 'UI/Heroes/hall') + ui.center(0, floor + 300, 1080, 2600),
    ui.rays('#FFF6D060', 1100) + ui.center(0, 0) + ui.spin(50),
    ui.group('motes', [p.onCanvas('motes', [p.aura('sparkle', ['#fff6c2', '#ffd9f0'], 4, 1.7, 0.15, 0.7, 4)], unit)]) + ui.center(0, floor, 0, 0),
    ui.group('feet', [{
      name: 'tilt',
      rotation: [-15, 0, 0],
      scale: unit,
      children: [{ name: 'code_trans_unit_container', children: [turntable] }],
    }]) + ui.center(0, floor, 0, 0),
    growth,
    ui.hotspot('code_btn_change_ani') + ui.fill(220, 0),
  ]),
  ui.image('dusk', 'shade', '#1C1033E0') + ui.turn(180) + ui.top(0, 0, 'fill', 520),
]) + ui.component('ui_unit_detail_3d')
