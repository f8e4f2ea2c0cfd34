local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

// Everything hangs from the target, which the code moves onto the middle of the icon. A balloon is narrow enough to
// stay on the screen when it is centred on any point that is not within the side margins.
local width = 430, gap = 112, shift = 120;

local box(side, pivotY) = ui.card([
  ui.text('code_text_item_name_' + side, 'body', 'accent') + ui.size('fill', 'fit'),
  ui.text('code_text_explain_item_' + side, 'tiny') + ui.size('fill', 'fit'),
], 'code_obj_box_' + side) + widgets.stacked(10, [26, 24, 26, 34]) + ui.center(0, gap, width, 'fit') + ui.pivot(0.5, pivotY);
local anchor(name, x, y) = ui.group('code_obj_' + name) + ui.center(x, y, 0, 0);
// Named after the side that the balloon is on; its base covers the balloon's outline.
local arrow(side, x, y, degrees) =
  ui.image('code_obj_arrow_' + side, 'balloon_tail') + ui.center(x * (gap - 8), y * (gap - 8), 64, 44) + ui.turn(degrees);

ui.window([
  ui.group('code_obj_target', [
    box('upward', 0),
    box('downward', 1),
    anchor('upper_left', -shift, gap),
    anchor('upper_center', 0, gap),
    anchor('upper_right', shift, gap),
    anchor('mid_left', -gap - width / 2, 76),
    anchor('mid_right', gap + width / 2, 76),
    anchor('lower_left', -shift, -gap),
    anchor('lower_center', 0, -gap),
    anchor('lower_right', shift, -gap),
    arrow('up', 0, 1, 0),
    arrow('down', 0, -1, 180),
    arrow('left', -1, 0, 90),
    arrow('right', 1, 0, -90),
  ]) + ui.center(0, 0, 0, 0),
]) + ui.component('ui_item_desc_balloon')
