local ui = import 'ui.libsonnet';

ui.window([
  ui.dim + ui.named('code_img_back'),
  ui.icon('code_img_waiting', 'spinner', 200) + ui.center(),
]) + ui.component('ui_popup_net_waiting')
