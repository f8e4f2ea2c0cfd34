local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

// A long notice shrinks rather than push the buttons off the screen.
local description = ui.text('code_text_dsc') + ui.size('fill', 'fit') + ui.fitWithin([0, 130], [1e6, 1100]);

widgets.confirmDialog('ui_normal_popup', [description])
