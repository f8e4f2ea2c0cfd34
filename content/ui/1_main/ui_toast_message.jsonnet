local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

ui.window([
  ui.plate([ui.text('code_text_information', 'body', 'white') + ui.size('fill', 'fit')], '#2A1B33E6')
  + widgets.stacked(0, [48, 34]) + ui.center(0, 300, 920, 'fit') + widgets.opening,
]) + ui.component('CanvasGroup') + ui.component('ui_toast_message')
