local ui = import 'ui.libsonnet';

// Preloaded, but no class opens it.
ui.window([ui.dim, ui.icon('spinner', 'spinner', 200) + ui.center() + ui.spin(2)])
