// A stage's name is given its chapter and its number.
local roster = import 'roster.libsonnet';

{
  'ui.stageName.lobby': ['Village Green', '마을 잔디밭'],
  'ui.stageName.practice': ['Practice Ground', '연습장'],
}
+ { ['ui.theme.' + theme.id]: theme.name for theme in roster.themes }
+ { ['ui.stageName.' + theme.id]: ['{1}F ' + theme.name[0], '{1}층 ' + theme.name[1]] for theme in roster.themes }
+ { ['ui.stageName.dungeon_' + (i + 1)]: roster.dungeons[i].name for i in std.range(0, std.length(roster.dungeons) - 1) }
