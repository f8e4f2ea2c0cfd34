// Stands in for an effect whose template is missing.
local s = import 'shapes.libsonnet';

s.model('Cube', [s.box([0, 0.5, 0], 1, '#FF00FF')])
