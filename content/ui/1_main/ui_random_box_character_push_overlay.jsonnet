local ui = import 'ui.libsonnet';

// The stick shows only while the squeeze is being tuned.
ui.window([
  ui.image('code_obj_stick', 'ring', '#FFFFFF80') + ui.center(0, 0, 300, 300) + ui.component('VirtualJoyStickOverlay')
  + ui.with([ui.image('knob', 'circle') + ui.center(0, 0, 100, 100)]),
]) + ui.component('ui_random_box_character_push_overlay')
