local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

widgets.confirmDialog('ui_popup_input', [
  ui.text('code_text_message') + ui.size('fill', 'fit'),
  ui.inputField('code_inputfield_param'),
])
