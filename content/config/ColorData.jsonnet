local palette = import 'palette.libsonnet';
local colors = palette.colors;
local shades = palette.grades { undefined: palette.tones.gray };
local capitalised(name) = std.asciiUpper(name[0]) + name[1:];

{
  maxGradeGraphColor: colors.gold,
  customColors: [
    { key: 'enough_btn_text', color: colors.white },
    { key: 'not_enough_btn_text', color: '#FF5A4D' },
    { key: 'not_enough_item', color: colors.red },
  ],
}
+ { ['color' + capitalised(grade)]: shades[grade][1] for grade in std.objectFields(shades) }
+ { ['backPatternColor' + capitalised(grade)]: shades[grade][0] for grade in std.objectFields(shades) }
