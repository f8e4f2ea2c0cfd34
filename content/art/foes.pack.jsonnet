// The portraits of monsters and bosses.
local pen = import 'pen.libsonnet';

pen.icons('Unit_short/', import 'foes.libsonnet', function(foe) pen.icon(foe, 256))
