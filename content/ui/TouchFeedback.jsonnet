// The canvases over all windows: the prints that touches leave, and the tutorial's pointers.
local ui = import 'ui.libsonnet';

local canvas(name, order, children) = ui.canvas(name, order, children) + { components+: { Raycaster:: null } };
local pointer(name, children) = ui.group(name, children) + ui.size(0) + ui.hidden;

// A paw whose tip is at the middle of its parent, and which reaches in from the lower right or left. On a control
// the game moves its reach to the control's edge, so that the paw never hides what the control says.
local paw(side) = ui.group('reach', [
  ui.group('arm', [
    ui.group('pat', [ui.image('paw', 'UI/Touch/pointing_paw') + ui.center(0, -135, 170, 260)]) + ui.bob(-34, 0.8),
  ]) + ui.size(0) + ui.turn(25 * side),
]) + ui.size(0);
local ring = ui.icon('ring', 'UI/Touch/target_ring', 290) + ui.pulse(1.14, 0.8);
// Around the clear part, just outside whatever it lights.
local frame = ui.image('ring', 'UI/Touch/target_frame') + ui.fill(-34) + ui.pulse(1.04, 0.8);
local swipe(way) = ui.group('swipe', [paw(1)]) + ui.size(0) + ui.animate(1.6, [
  ['position', [[0, [-way[0], -way[1], 0]], [1.1, [way[0], way[1], 0]], [1.6, [-way[0], -way[1], 0]]]],
]);

{
  components: {
    TouchFeedback: { effectTemplate: '@UI/touch_effect', canvasObj: 'touchCanvas', canvasPawAlarmObj: 'pawAlarmCanvas' },
  },
  children: [
    canvas('pawAlarmCanvas', 900, [
      pointer('code_obj_alarm_circle', [
        ui.box('code_obj_alarm_circle_dim', '#1A0F22A0') + ui.size(9000) + ui.component('Image', { hole: '../hole' }),
        ui.group('hole', [frame]) + ui.size(256) + ui.component('HoleMask', { cornerRadius: 140 }),
        paw(1),
      ]),
      pointer('code_obj_alarm_left', [paw(-1)]),
      pointer('code_obj_alarm_right', [paw(1)]),
      pointer('code_obj_tuto_drag_unit', [ring, swipe([0, 140])]),
      pointer('code_obj_tuto_drag_cam', [swipe([240, 0])]),
    ]) + ui.hidden,
    canvas('touchCanvas', 910, []),
  ],
}
