local ui = import 'ui.libsonnet';

ui.canvas('platformLog', 950, [ui.text('lines', 'tiny', 'white', 'TopLeft', '') + ui.fill(20)])
