local ui = import 'ui.libsonnet';

ui.window([]) + ui.component('ui_prevent_back')
