// Every hero's face, full figure and soul stone.
local cast = import 'cast.libsonnet';
local palette = import 'palette.libsonnet';
local pen = import 'pen.libsonnet';

local face(hero) = pen.picture(256, [-101, -128, 202, 202], pen.bold(hero.head, 2));
local figure(pixels) = function(hero) pen.picture(pixels, [-134, -152, 246, 287], pen.bold(hero.figure, 2));

local soulStone(hero) =
  local tone = palette.grades[hero.grade];
  local stone = 'M0-49L42-27V27L0 49L-42 27V-27Z';
  pen.icon([
    pen.solid(stone, tone[1], [
      pen.glow(0, 0, 46, tone[0]),
      pen.at(0, 9, hero.head, 0.47),
      pen.line(stone, tone[2], 14),
      pen.line('M-42 27V-27L0-49L42-27', tone[0], 13),
    ], 2),
    pen.sparkle(-31, -29, 12),
  ]);

pen.icons('Unit_short/', cast, face)
+ pen.icons('unit/', cast, face)
+ pen.icons('Unit_long/', cast, figure(480))
+ pen.icons('4_dialog/', { [id + '/body_idle']: cast[id] for id in std.objectFields(cast) }, figure(900))
+ pen.icons('soulStone/soulStone_', cast, soulStone)
