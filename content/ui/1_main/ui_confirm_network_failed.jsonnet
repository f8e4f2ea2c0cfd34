local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

widgets.confirmDialog('ui_confirm_network_failed', [
  ui.iconButton('sign', 'alert', 'red', 130) + { components+: { Button:: null } },
  ui.text('code_text_message') + ui.size('fill', 'fit') + ui.fitWithin([0, 110], [1e6, 1000]),
])
